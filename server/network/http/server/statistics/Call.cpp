/*
 * The common path of the statistics requests: the Fun classes turn their arguments into an action
 * number and up to two texts, and this call adds the common fields and the deployment type and
 * posts them. The reply's content is dropped, so the result tells only how the call went.
 */
#include "server/network/http/server/statistics/Call.h"

#include "data/internaldata/Manager.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/statistics/Json.h"

#include <stdexcept>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics {

Engine::Async<Result<Data>> Call::callAsync(ActionID actionID, std::optional<std::string> pi1,
                                            std::optional<std::string> pi2, float timeout) {
    static const char* const caller = "Network.Http.Server.Statistics.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json&) { return Data(); };
    Request::Parameters fields = FunctionCall::commonFields("statistics", true, caller);
    const auto* model = Managers::InternalData::Manager::getInstance();
    // Without a model there is no deployment type to send, so the call ends with an exception
    // before anything is posted.
    if (!model) throw std::logic_error(std::string(caller) + ": the player model does not exist");
    fields.emplace_back("deploymentType", std::string(Managers::InternalData::getDeploymentTypeName(model->getDeploymentType())));
    fields.emplace_back("actionID", std::to_string(static_cast<std::int32_t>(actionID)));
    // Tests whether a value was given, not whether it has text: an empty string is still sent,
    // while nullopt leaves the field out.
    if (pi1) fields.emplace_back("pi1", std::move(*pi1));
    if (pi2) fields.emplace_back("pi2", std::move(*pi2));
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "Statistics", std::move(fields), timeout, converter, false,
                                                           FunctionCall::ReportPolicy::nothing);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::Statistics
