/*
 * Sends a single connection check and wraps the flag of its reply in Data; a token code comes back
 * to the caller without a repair.
 */
#include "server/network/http/server/checkonline/Function.h"

#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/checkonline/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline {

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.CheckOnline.Function.callAsync()";
    // Success and online are separate answers: checkSuccess looks at the codes alone, so a
    // successful result can still hold false here.
    static const Result<Data>::Fun<Json> converter = [](const Json& json) { return Data(json.isOnline); };
    Request::Parameters fields = FunctionCall::commonFields("checkOnline", true, caller);
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "CheckOnline", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::nothing);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline
