/*
 * Runs the connection check and, where the player model lacks a login, a login after it. The
 * caller waits for both in turn, so the two time-outs can add up.
 */
#include "server/network/http/server/checkonline/FunctionEx.h"

#include "data/internaldata/Manager.h"
#include "server/network/http/server/TokenRetry.h"
#include "server/network/http/server/checkonline/Function.h"

namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline {
namespace {

// A missing model, missing login data and user id 0 all count as not logged in.
bool getIsLoggedIn() {
    auto* model = Managers::InternalData::Manager::getInstance();
    const auto* loginData = model ? model->getLoginData().get() : nullptr;
    return loginData && loginData->getUserID() != 0;
}

} // namespace

Engine::Async<Result<Data>> FunctionEx::callAsync(float timeout) {
    Engine::Async<Result<Data>> checking = Function::callAsync(timeout);
    Result<Data> result = co_await checking;
    // The model is asked after the check has come back, so a login stored in the meantime is not
    // repeated.
    if (result.checkSuccess() && !getIsLoggedIn()) {
        Engine::Async<TokenRetry::Repair> loggingIn = TokenRetry::logInAsync(timeout, true);
        // The login's outcome is not the check's.
        (void)co_await loggingIn;
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server::CheckOnline
