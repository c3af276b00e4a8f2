/*
 * Asks for a new token using the current identity and returns it in Data; nothing here stores it,
 * so that is left to the code that receives the result.
 */
#include "server/network/http/server/updatetoken/Function.h"

#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/updatetoken/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken {

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.UpdateToken.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json& json) { return Data(json.token); };
    Request::Parameters fields = FunctionCall::commonFields("updateToken", true, caller);
    // An invalid token is left out of the reports; FunctionEx answers that case with a new login.
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "UpdateToken", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::allButInvalidToken);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken
