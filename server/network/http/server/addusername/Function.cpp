/*
 * Sends the player's name as one more field after the common ones and answers a success with an
 * empty Data.
 */
#include "server/network/http/server/addusername/Function.h"

#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/addusername/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername {

// The name is taken by value because it then lives in the coroutine's frame, where it outlasts a
// suspension.
Engine::Async<Result<Data>> Function::callAsync(std::string username, float timeout) {
    static const char* const caller = "Network.Http.Server.AddUsername.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json&) { return Data(); };
    Request::Parameters fields = FunctionCall::commonFields("addUsername", true, caller);
    fields.emplace_back("username", std::move(username));
    // The reply has no members to read, hence false where the calls that read some pass true.
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "AddUsername", std::move(fields), timeout, converter,
                                                           false, FunctionCall::ReportPolicy::allButTokenCodes);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::AddUsername
