/*
 * Collects what identifies the player and the installation, sends it as the login request and
 * converts the reply into the identity kept in Data. The fields are added in a fixed order: the
 * common ones, deployment and language, the last level pools, then the deployment's own
 * parameters.
 */
#include "server/network/http/server/login/Function.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/login/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Login {

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.Login.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json& json) {
        // The order of the arguments must match Data's constructor; several are strings, so a swap
        // would still compile.
        return Data(json.deploymentUserID, json.userID, json.supportID, json.token, json.isNewUser);
    };
    // False, unlike in the other calls: the identity they send is what this reply brings.
    Request::Parameters fields = FunctionCall::commonFields("login", false, caller);
    const auto& model = *Managers::InternalData::Manager::getInstance();
    fields.emplace_back("deploymentType", Managers::InternalData::getDeploymentTypeName(model.getDeploymentType()));
    fields.emplace_back("languageID", model.getLanguageID());
    fields.emplace_back("lastLevelPoolNumberEn", std::to_string(Constants::lastLevelPoolNumberEn));
    fields.emplace_back("lastLevelPoolNumberRu", std::to_string(Constants::lastLevelPoolNumberRu));
    // Without init parameters the request goes out with the fields gathered so far.
    if (const auto* parameters = model.getDeploymentInitParameters()) {
        for (const auto& [name, value] : parameters->getLoginParameters()) fields.emplace_back(name, value);
    }
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "Login", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::everyFailure);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Login
