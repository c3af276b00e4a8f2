/*
 * Asks once for the server's time and parses the text of the reply into a DateTime. Text that does
 * not parse leaves the converter as a PayloadError, which Result::createData turns into an HTTP
 * error without data.
 */
#include "server/network/http/server/getcurrenttime/Function.h"

#include "data/utils/TimeUtils.h"
#include "server/network/http/server/FunctionCall.h"
#include "server/network/http/server/getcurrenttime/Json.h"

#include <exception>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime {

Engine::Async<Result<Data>> Function::callAsync(float timeout) {
    static const char* const caller = "Network.Http.Server.GetCurrentTime.Function.callAsync()";
    static const Result<Data>::Fun<Json> converter = [](const Json& json) {
        // Result::createData catches PayloadError and nothing else, so the parser's own exception
        // has to be translated here or it would pass straight through.
        try {
            return Data(Utils::TimeUtils::fromCrossTimeStampString(json.time));
        } catch (const std::exception&) {
            throw PayloadError("member \"time\" is not a cross time stamp");
        }
    };
    co_return co_await FunctionCall::callAsync<Data, Json>(caller, "GetCurrentTime",
                                                           FunctionCall::commonFields("getCurrentTime", true, caller),
                                                           timeout, converter, true,
                                                           FunctionCall::ReportPolicy::allButTokenCodes);
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::GetCurrentTime
