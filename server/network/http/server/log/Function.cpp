/*
 * Posts one report to the logs address of the current deployment and turns the reply into an empty
 * Data that carries just the outcome. It calls Request::callPostAsync directly, with no report
 * policy, so a failed report does not lead to another one.
 */
#include "server/network/http/server/log/Function.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/log/Json.h"
#include "server/utils/ServerUtils.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::Log {

Engine::Async<Result<Data>> Function::callAsync(Enums::LogType type, std::string message, float timeout) {
    using Managers::InternalData::DeploymentType;
    auto* model = Managers::InternalData::Manager::getInstance();
    // A report can be sent before the player model exists: the deployment is then unknown and the
    // support id stays empty.
    DeploymentType deploymentType = model ? model->getDeploymentType() : DeploymentType::unknown;
    // The player's support id, not the deployment user id: that one is the account's login
    // credential and stays with the game server.
    std::string supportID;
    if (model && model->getLoginData()) supportID = model->getLoginData()->getSupportID();
    Request::Parameters fields = {
        {"protocolVersion", std::to_string(Constants::logProtocolVersion)},
        {"function", "log"},
        {"deployment", std::to_string(static_cast<int>(deploymentType))},
        {"userID", std::move(supportID)},
        {"type", std::to_string(static_cast<int>(type))},
        {"message", std::move(message)},
    };
    // In always-offline mode the call ends here with the offline result, and nothing is posted.
    if (FunctionCall::getIsAlwaysOffline()) co_return FunctionCall::alwaysOffline<Data>();
    // The deployment type also picks the address, so the number in the fields and the receiving
    // server agree.
    auto json = co_await Request::callPostAsync<Json>(Utils::ServerUtils::getLogsAPIAddress(deploymentType),
                                                      std::move(fields), timeout);
    static const Result<Data>::Fun<Json> converter = [](const Json&) { return Data(); };
    co_return Result<Data>::createData(json, converter);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Log
