#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {

// The event analytics service's client as the manager drives it. The game ships none yet;
// a build with the service's library installs one, and tests install a recording one.
class Client {
public:
    virtual ~Client() = default;
    // The readiness check the manager starts in init; its answer is picked up a frame later.
    virtual bool checkIsReady(int userID) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
