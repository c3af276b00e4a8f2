#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Notification::Providers {

// The platform's local-notification service as the Android provider drives it. A build for a
// platform with one installs an adapter; the desktop has none. Calls come on the main thread;
// any of them may throw.
class IPlatformService {
public:
    enum class Status { unknown, scheduled, delivered, cancelled };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        // Device local time.
        Engine::Clock::TimePoint fireTime;
        std::optional<std::chrono::seconds> repeatInterval;
    };

    virtual ~IPlatformService() = default;

    virtual bool initialize() = 0;
    virtual void registerChannel(const Channel& channel) = 0;
    virtual Status getStatus(int platformID) = 0;
    // The platform's id of the new notification.
    virtual int schedule(const Notification& notification, const std::string& channelID) = 0;
    virtual void replace(int platformID, const Notification& notification, const std::string& channelID) = 0;
    virtual void cancel(int platformID) = 0;
    virtual void cancelAll() = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Providers
