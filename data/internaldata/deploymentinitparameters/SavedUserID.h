#pragma once

#include "data/internaldata/deploymentinitparameters/Base.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// What the deployments that log in with the saved deployment user id share: the login carries
// "userID" = the login save's "deploymentUserID", and that is also the user id.
class SavedUserID : public Base {
public:
    // The deployment's initialisation record; nothing reads it.
    struct JsonInitParameters {
        std::string deploymentUserID_;
    };

    // Adds "userID" = the login save's "deploymentUserID"; the text itself is not read.
    void parse(const std::string& jsonData) override;
    const std::map<std::string, std::string>& getLoginParameters() const override { return loginParameters_; }
    bool getIsDeveloper() const override { return false; }
    std::string getUserID() const override;
    bool getIsShopAvailable() const override { return false; }

private:
    std::map<std::string, std::string> loginParameters_;
};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
