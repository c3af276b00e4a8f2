#pragma once

#include "data/notification/NotificationID.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Notification {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Notification::Helper {

// Schedules a notification, or moves the one already scheduled: checks, then updates or sends.
// Kept alive by its pending callback until its last answer.
class HelperSet : public std::enable_shared_from_this<HelperSet> {
public:
    HelperSet(Manager* manager, NotificationID id, std::string caption, std::string message, int firstTime,
              std::optional<int> repeatTime)
        : manager_(manager), id_(id), caption_(std::move(caption)), message_(std::move(message)),
          firstTime_(firstTime), repeatTime_(repeatTime) {}

    void doLogic();

private:
    Manager* manager_;
    NotificationID id_;
    std::string caption_;
    std::string message_;
    int firstTime_;
    std::optional<int> repeatTime_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Helper
