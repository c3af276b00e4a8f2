#pragma once

#include <map>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// What a deployment adds to the server login and tells the log server: made by the player
// model for its deployment type at start-up, parsed once and never changed afterwards.
class Base {
public:
    virtual ~Base() = default;

    // Takes the deployment's initialisation text.
    virtual void parse(const std::string& jsonData) = 0;
    // The extra fields of the login request, field name to value.
    virtual const std::map<std::string, std::string>& getLoginParameters() const = 0;
    virtual bool getIsDeveloper() const = 0;
    // The deployment's user id, sent to the log server.
    virtual std::string getUserID() const = 0;
    virtual bool getIsShopAvailable() const = 0;

protected:
    Base() = default;
    Base(const Base&) = default;
    Base& operator=(const Base&) = default;

    // The login save's "deploymentUserID" as text: "" for a new player.
    static std::string readSavedDeploymentUserID();
};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
