#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

// The product analytics service's client as the manager drives it. The game ships none yet;
// a build with the service's library installs one, and tests install a recording one.
class Client {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    virtual ~Client() = default;
    // Points the client to the service, with its logging and play-period tracking on.
    virtual void start(const std::string& serviceKey, const std::string& userID) = 0;
    virtual void logEvent(const std::string& name, const Properties& properties) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
