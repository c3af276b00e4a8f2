#pragma once

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Notification {

// The platform's local-notification service as the manager drives it. The game ships none yet;
// a build for a platform with one installs it, and tests install a recording one. Each
// operation reports back exactly once, on the main thread, now or in a later frame.
class Provider {
public:
    using Done = std::function<void(bool isSuccessed)>;

    virtual ~Provider() = default;
    virtual void initialize(Done done) = 0;
    virtual void removeAllNotifications(Done done) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
