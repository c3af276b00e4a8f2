#pragma once

#include "data/types/DateTime.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

// The product analytics service's client as the manager drives it. No service exists for the
// desktop build, so the game installs none; tests install a recording one.
class Client {
public:
    // Integers go as integers and moments as the client's date-time; only texts are texts.
    using Value = std::variant<int, std::string, Types::DateTime>;
    using Properties = std::vector<std::pair<std::string, Value>>;

    virtual ~Client() = default;
    virtual void setServerUrl(const std::string& url) = 0;
    virtual void setLogging(bool isEnabled) = 0;
    virtual void trackSessionEvents(bool isTracked) = 0;
    virtual void init(const std::string& apiKey, const std::string& userID) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const Properties& properties) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
