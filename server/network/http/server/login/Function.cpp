#include "server/network/http/server/login/Function.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/login/Json.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Login {
namespace {

// A re-login must keep the account, also in a new player's first session, when the deployment
// parameters still hold the empty id read at start-up: the deployment user id of the last
// login that succeeded, else the one the login save holds now.
std::optional<std::string> currentDeploymentUserID(const Managers::InternalData::Manager& model) {
    if (const auto& loginData = model.getLoginData();
        loginData && loginData->getUserID() != 0 && !loginData->getDeploymentUserID().empty()) {
        return loginData->getDeploymentUserID();
    }
    auto* saves = Managers::Save::Manager::getInstance();
    auto entity = saves ? saves->getLoginEntity() : nullptr;
    if (entity) return entity->getString("deploymentUserID");
    return std::nullopt;
}

} // namespace

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.Login.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json& json) {
        return Data(json.deploymentUserID, json.userID, json.supportID, json.token, json.isNewUser);
    };
    Request::Parameters fields = FunctionCall::commonFields("login", false, caller);
    const auto& model = *Managers::InternalData::Manager::getInstance();
    fields.emplace_back("deploymentType", Managers::InternalData::getDeploymentTypeName(model.getDeploymentType()));
    fields.emplace_back("languageID", model.getLanguageID());
    fields.emplace_back("lastLevelPoolNumberEn", std::to_string(Constants::lastLevelPoolNumberEn));
    fields.emplace_back("lastLevelPoolNumberRu", std::to_string(Constants::lastLevelPoolNumberRu));
    if (const auto* parameters = model.getDeploymentInitParameters()) {
        const bool isTemporary = model.getDeploymentType() == Managers::InternalData::DeploymentType::temporary;
        for (const auto& [name, value] : parameters->getLoginParameters()) {
            std::optional<std::string> identity;
            if (isTemporary && name == "userID") identity = currentDeploymentUserID(model);
            fields.emplace_back(name, identity.value_or(value));
        }
    }
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "Login", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::everyFailure);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Login
