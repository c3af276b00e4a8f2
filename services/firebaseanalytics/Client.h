#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {

// The event analytics service's client as the manager drives it. No service exists for the
// desktop build, so the game installs none; tests install a recording one.
class Client {
public:
    enum class DependencyStatus : std::uint8_t { available, unavailable, faulted };
    // Runs on a thread of the client's own, never on the main thread.
    using CheckEvent = std::function<void(DependencyStatus status)>;

    virtual ~Client() = default;
    // Checks and repairs the client's dependencies, then runs the continuation once.
    virtual void checkAndFixDependenciesAsync(CheckEvent continuation) = 0;
    virtual void setAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void setUserId(const std::string& userID) = 0;
    virtual void setSessionTimeoutDuration(std::chrono::milliseconds duration) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
