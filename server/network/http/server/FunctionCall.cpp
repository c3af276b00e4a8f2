/*
 * Supplies what a game-server call needs around its own fields: the leading form fields, the
 * server address and the failure report. A function first builds its fields with commonFields and
 * then hands them to callAsync, which asks here for the offline switch and the address. The player
 * model is the shared source of all but the report.
 */
#include "server/network/http/server/FunctionCall.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "server/enums/LogType.h"
#include "server/network/http/server/log/Function.h"
#include "server/utils/ServerUtils.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Network::Http::Server {
namespace {

// For callers that cannot go on without the model; the other readers here accept a missing one and
// use a default.
Managers::InternalData::Manager& model(std::string_view caller) {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) throw std::logic_error(std::string(caller) + ": the player model does not exist");
    return *model;
}

} // namespace

Request::Parameters FunctionCall::commonFields(std::string_view function, bool isWithToken, std::string_view caller) {
    Request::Parameters fields;
    // Room for the four fields added here and four of the function's own before the list must
    // grow.
    fields.reserve(8);
    fields.emplace_back("protocolVersion", std::to_string(Constants::mainProtocolVersion));
    fields.emplace_back("function", std::string(function));
    if (isWithToken) {
        const auto& loginData = model(caller).getLoginData();
        // Without login data both fields are still sent, as userID "0" and an empty token.
        fields.emplace_back("userID", std::to_string(loginData ? loginData->getUserID() : 0));
        fields.emplace_back("token", loginData ? loginData->getToken() : std::string());
    }
    return fields;
}

bool FunctionCall::getIsAlwaysOffline() {
    auto* model = Managers::InternalData::Manager::getInstance();
    return model && model->getIsAlwaysOffline();
}

std::string FunctionCall::mainAPIAddress() {
    auto* model = Managers::InternalData::Manager::getInstance();
    return Utils::ServerUtils::getMainAPIAddress(model ? model->getDeploymentType()
                                                       : Managers::InternalData::DeploymentType::unknown);
}

// typeName is only a view, so its text must outlive the first step of this coroutine; callAsync
// keeps the string in its own frame while it awaits.
Engine::Async<void> FunctionCall::reportAsync(std::string_view typeName, std::string errorMessage) {
    std::string message = "Network." + std::string(typeName) + ": " + errorMessage;
    (void)co_await Log::Function::callAsync(Enums::LogType::network, std::move(message), 0.0f);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
