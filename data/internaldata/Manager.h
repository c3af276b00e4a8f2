#pragma once

#include "data/Singleton.h"
#include "data/internaldata/DeploymentType.h"
#include "data/internaldata/deploymentinitparameters/Base.h"
#include "data/network/http/server/login/Data.h"

#include <memory>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::InternalData {

// The in-memory model of the player. This is the part the server link reads: the language,
// the deployment and its parameters, the login identity and the always-offline switch.
class Manager : public Singleton<Manager> {
public:
    Manager() = default;

    const std::string& getLanguageID() const { return languageID_; }
    void setLanguageID(std::string languageID) { languageID_ = std::move(languageID); }

    DeploymentType getDeploymentType() const { return deploymentType_; }
    void setDeploymentType(DeploymentType deploymentType) { deploymentType_ = deploymentType; }
    // None before the start-up made the deployment's parameters.
    DeploymentInitParameters::Base* getDeploymentInitParameters() const { return deploymentInitParameters_.get(); }
    // Installs a ready parameters object.
    void setDeploymentInitParameters(std::unique_ptr<DeploymentInitParameters::Base> parameters) {
        deploymentInitParameters_ = std::move(parameters);
    }

    // None until the login save has been applied at start-up.
    const std::shared_ptr<Network::Http::Server::Login::Data>& getLoginData() const { return loginData_; }
    void setLoginData(std::shared_ptr<Network::Http::Server::Login::Data> loginData) { loginData_ = std::move(loginData); }

    bool getIsAlwaysOffline() const { return isAlwaysOffline_; }
    void setIsAlwaysOffline(bool isAlwaysOffline) { isAlwaysOffline_ = isAlwaysOffline; }

private:
    std::string languageID_ = "en";
    DeploymentType deploymentType_ = DeploymentType::unknown;
    std::unique_ptr<DeploymentInitParameters::Base> deploymentInitParameters_;
    std::shared_ptr<Network::Http::Server::Login::Data> loginData_;
    bool isAlwaysOffline_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::InternalData
