#pragma once

#include "data/notification/NotificationID.h"

#include <memory>

namespace Korvalin::Lumetria::Game::Managers::Notification {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Notification::Helper {

// Cancels a notification when the platform still has it scheduled. Kept alive by its pending
// callback until its last answer.
class HelperCancel : public std::enable_shared_from_this<HelperCancel> {
public:
    HelperCancel(Manager* manager, NotificationID id) : manager_(manager), id_(id) {}

    void doLogic();

private:
    Manager* manager_;
    NotificationID id_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Helper
