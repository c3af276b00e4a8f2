#pragma once

#include "server/network/Code.h"
#include "server/network/http/Code.h"

#include <string>

namespace Korvalin::Lumetria::Game::Network::Http {

// The outcome of a plain-text fetch: the transport code, the HTTP code, the text and why a
// layer failed.
struct ResultText {
    Network::Code networkCode = Network::Code::ok;
    Code httpCode = Code::ok;
    std::string text;
    std::string debugNetworkData;
    std::string debugHttpData;
    // The reply's HTTP status, 0 when none came.
    long httpStatus = 0;

    bool checkSuccess() const { return networkCode == Network::Code::ok && httpCode == Code::ok; }
    std::string getErrorMessage() const;
};

} // namespace Korvalin::Lumetria::Game::Network::Http
