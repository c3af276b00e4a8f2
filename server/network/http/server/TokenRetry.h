#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

#include <functional>
#include <utility>

namespace Korvalin::Lumetria::Game::Network::Http::Server {

// The token repair of the wrapped server functions: an expired token is renewed with
// "updateToken", an invalid one replaced by a new "login", and the call is sent again. The
// repair is bounded (at most two renewals or logins per call, then the last token-code result
// is returned), and a renewal or login that the fronts answered from the device (no reply
// came) is neither stored nor retried: the call then ends as a network failure, so the front
// that made it takes its own offline path.
class TokenRetry {
public:
    static constexpr int maxRepairs = 2;
    static constexpr const char* noRenewalReply = "The token renewal got no reply";
    static constexpr const char* noLoginReply = "The login got no reply";

    // What a failed repair hands back: its codes and texts, no data.
    struct Empty {};
    using Failure = Result<Empty>;

    enum class Outcome { repaired, needLogin, failed };
    struct Repair {
        Outcome outcome = Outcome::failed;
        Failure failure;
    };

    template <typename T>
    using Send = std::function<Engine::Async<Result<T>>()>;

    TokenRetry() = delete;

    // The common wrapper: sends, repairs the login on a token code, and sends again.
    template <typename T>
    static Engine::Async<Result<T>> callAsync(Send<T> send) {
        int repairs = 0;
        for (;;) {
            Engine::Async<Result<T>> sending = send();
            Result<T> result = co_await sending;
            if (!result.checkTokenExpired() && !result.checkInvalidToken()) co_return result;
            Failure last = Failure::createFrom(result);
            if (result.checkTokenExpired()) {
                if (repairs >= maxRepairs) co_return result;
                ++repairs;
                Engine::Async<Repair> renewing = renewAsync();
                Repair renewal = co_await renewing;
                if (renewal.outcome == Outcome::repaired) continue;
                if (renewal.outcome == Outcome::failed) co_return Result<T>::createFrom(renewal.failure);
                last = std::move(renewal.failure);
            }
            if (repairs >= maxRepairs) co_return Result<T>::createFrom(last);
            ++repairs;
            Engine::Async<Repair> loggingIn = logInAsync(0.0f, false);
            Repair login = co_await loggingIn;
            if (login.outcome != Outcome::repaired) co_return Result<T>::createFrom(login.failure);
        }
    }

    // Renews through the updateToken front and stores the new token. needLogin when the
    // renewal was answered invalidToken.
    static Engine::Async<Repair> renewAsync();
    // Logs in through the login front, then stores the login record in the player model and
    // saves the login file.
    static Engine::Async<Repair> logInAsync(float timeout, bool isCalledFromCheckOnline);

    // A network failure for a repair that got no reply.
    static Failure noReply(const char* what);
};

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
