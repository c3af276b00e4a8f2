#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Request.h"
#include "server/network/http/server/Result.h"

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// What the game-server functions share: the leading fields, the always-offline answer, the
// post to the game server and the report of a failure to the log server.
class FunctionCall {
public:
    // Which failures a function reports to the log server.
    enum class ReportPolicy { everyFailure, allButInvalidToken, allButTokenCodes, nothing };

    static constexpr const char* alwaysOfflineText = "Always offline!";

    FunctionCall() = delete;

    // "protocolVersion", "function" and, unless it is the login, "userID" and "token" from
    // the player model. Throws std::logic_error without a player model.
    static Request::Parameters commonFields(std::string_view function, bool isWithToken, std::string_view caller);
    static bool getIsAlwaysOffline();

    template <typename T>
    static Result<T> alwaysOffline() {
        Result<T> result;
        result.networkCode = Network::Code::error;
        result.debugNetworkData = alwaysOfflineText;
        return result;
    }

    template <typename T>
    static bool shouldReport(ReportPolicy policy, const Result<T>& result) {
        if (result.checkSuccess()) return false;
        switch (policy) {
        case ReportPolicy::everyFailure: return true;
        case ReportPolicy::allButInvalidToken: return !result.checkInvalidToken();
        case ReportPolicy::allButTokenCodes: return !result.checkInvalidToken() && !result.checkTokenExpired();
        case ReportPolicy::nothing: return false;
        }
        return false;
    }

    // The whole call of a function: duplicate check, the always-offline answer, the post, the
    // conversion of a successful reply and the report of a failure that the function reports.
    template <typename TData, typename TJson>
    static Engine::Async<Result<TData>> callAsync(std::string caller, std::string typeName, Request::Parameters fields,
                                                  float timeout, typename Result<TData>::template Fun<TJson> converter,
                                                  bool isPayloadRequired, ReportPolicy policy) {
        Request::checkUniqueNames(fields, caller);
        if (getIsAlwaysOffline()) co_return alwaysOffline<TData>();
        Result<TJson> json = co_await Request::callPostAsync<TJson>(mainAPIAddress(), std::move(fields), timeout);
        Result<TData> result = Result<TData>::createData(json, converter, isPayloadRequired);
        if (shouldReport(policy, result)) co_await reportAsync(typeName, result.getErrorMessage());
        co_return result;
    }

    // Sends "Network.<typeName>: <message>" to the log server and waits for it; its outcome
    // is ignored.
    static Engine::Async<void> reportAsync(std::string_view typeName, std::string errorMessage);

    static std::string mainAPIAddress();
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
