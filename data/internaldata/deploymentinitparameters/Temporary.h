#pragma once

#include "data/internaldata/deploymentinitparameters/Base.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// The parameters of the `temporary` deployment, the one the game runs as: the login carries the
// deployment user id that the server issued at the first login and the login save keeps.
class Temporary : public Base {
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
