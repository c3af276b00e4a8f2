#pragma once

#include "data/internaldata/deploymentinitparameters/Base.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

// The parameters of the `googlePlay` deployment: the login carries nothing extra and the
// user id is empty.
class GooglePlay : public Base {
public:
    // The deployment's initialisation record; nothing reads it.
    struct JsonInitParameters {
        std::string deploymentUserID_;
    };

    void parse(const std::string& jsonData) override { (void)jsonData; }
    const std::map<std::string, std::string>& getLoginParameters() const override { return loginParameters_; }
    bool getIsDeveloper() const override { return false; }
    std::string getUserID() const override { return {}; }
    bool getIsShopAvailable() const override { return false; }

private:
    std::map<std::string, std::string> loginParameters_;
};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
