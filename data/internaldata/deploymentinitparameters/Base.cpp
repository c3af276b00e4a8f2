#include "data/internaldata/deploymentinitparameters/Base.h"

#include "data/save/Manager.h"
#include "engine/core/Log.h"

namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters {

std::string Base::readSavedDeploymentUserID() {
    auto* saveManager = Save::Manager::getInstance();
    auto entity = saveManager ? saveManager->getLoginEntity() : nullptr;
    if (!entity) {
        // The start-up parses only after the saves are loaded; say so if that ever changes.
        Engine::Log::error("Managers::InternalData::DeploymentInitParameters: the login save is not loaded; "
                           "the deployment user id is empty");
        return {};
    }
    return entity->getString("deploymentUserID").value_or("");
}

} // namespace Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters
