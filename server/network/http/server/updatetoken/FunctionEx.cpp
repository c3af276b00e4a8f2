/*
 * Alternates renewal and login until the renewal gives something other than an invalid token, a
 * login fails or the logins are used up.
 */
#include "server/network/http/server/updatetoken/FunctionEx.h"

#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/updatetoken/Function.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken {

Engine::Async<Result<Data>> FunctionEx::callAsync(float timeout) {
    int logins = 0;
    for (;;) {
        Engine::Async<Result<Data>> renewing = Function::callAsync(timeout);
        Result<Data> result = co_await renewing;
        // With a limit of two, the renewal is asked at most three times; the last answer is
        // returned even if it is still invalidToken.
        if (!result.checkInvalidToken() || logins >= TokenRetry::maxRepairs) co_return result;
        ++logins;
        Engine::Async<TokenRetry::Repair> loggingIn = TokenRetry::logInAsync(timeout, false);
        TokenRetry::Repair login = co_await loggingIn;
        // A failed login ends the loop, and the caller gets the login's failure instead of the
        // renewal's.
        if (login.outcome != TokenRetry::Outcome::repaired) co_return Result<Data>::createFrom(login.failure);
    }
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::UpdateToken
