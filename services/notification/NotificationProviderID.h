#pragma once

#include "data/notification/NotificationID.h"

#include <string>

namespace Korvalin::Lumetria::Game::Managers::Notification {

// A scheduled notification as one platform names it: the game's id and the platform's own.
class NotificationProviderID {
public:
    explicit NotificationProviderID(NotificationID id) : id_(id) {}
    virtual ~NotificationProviderID() = default;

    NotificationID getID() const { return id_; }
    virtual std::string getProviderStringID() const = 0;

private:
    NotificationID id_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
