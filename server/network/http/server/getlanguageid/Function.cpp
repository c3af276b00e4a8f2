/*
 * Builds the language request from the common fields alone and hands it to
 * FunctionCall::callAsync, with a converter that copies languageID out of the parsed reply into
 * Data.
 */
#include "server/network/http/server/getlanguageid/Function.h"

#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/getlanguageid/Json.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID {

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.GetLanguageID.Function.callAsync()";
    // Static, so the converter stays alive while the coroutine is suspended.
    static const Result<Data>::Fun<Json> converter = [](const Json& json) { return Data(json.languageID); };
    // Login passes false here; this call, like the others that need an identity, passes true.
    Request::Parameters fields = FunctionCall::commonFields("getLanguageID", true, caller);
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "GetLanguageID", std::move(fields), timeout, converter, true,
                                                           FunctionCall::ReportPolicy::allButTokenCodes);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetLanguageID
