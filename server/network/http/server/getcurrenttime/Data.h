/*
 * Carries the server's time from the converter to the caller.
 */
#pragma once

#include "data/network/http/server/DataBase.h"
#include "data/types/DateTime.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime {

// The server's current time, in UTC.
class Data : public DataBase {
public:
    Data() = default;
    explicit Data(Types::DateTime time) : time_(time) {}

    // The reference points into this object; copy the time if it must outlive the Data or a later
    // setTime.
    const Types::DateTime& getTime() const { return time_; }
    void setTime(Types::DateTime time) { time_ = time; }

private:
    Types::DateTime time_;
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime
