/*
 * Carries out the two repairs that the wrapper's loop asks for when a call ends in a token code.
 * Each one awaits its front, stores what came back in the player model and reports a Repair, whose
 * outcome decides whether the loop sends again, goes on to a login or gives up.
 */
#include "server/network/http/server/TokenRetry.h"

#include "data/internaldata/Manager.h"
#include "server/connection/login/Function.h"
#include "server/connection/updatetoken/Function.h"

#include <memory>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Network::Http::Server {
namespace {

Managers::InternalData::Manager& model() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Network.Http.Server.TokenRetry: the player model does not exist");
    return *model;
}

} // namespace

// The other codes keep ok, but networkCode alone makes checkSuccess and both token checks false,
// so the result reads as a plain network failure.
TokenRetry::Failure TokenRetry::noReply(const char* what) {
    Failure failure;
    failure.networkCode = Network::Code::error;
    failure.debugNetworkData = what;
    return failure;
}

Engine::Async<TokenRetry::Repair> TokenRetry::renewAsync() {
    Engine::Async<Result<UpdateToken::Data>> renewing = Managers::Connection::UpdateToken::Function::callAsync(0.0f);
    Result<UpdateToken::Data> renewal = co_await renewing;
    if (renewal.isLocalAnswer) co_return Repair{Outcome::failed, noReply(noRenewalReply)};
    if (renewal.checkSuccess()) {
        model().updateLoginToken(renewal.data ? renewal.data->getToken() : std::string());
        co_return Repair{Outcome::repaired, {}};
    }
    // An expired token whose renewal ends here uses up both repairs, 1 for the renewal and 2 for
    // the login, before the call is sent again.
    if (renewal.checkInvalidToken()) co_return Repair{Outcome::needLogin, Failure::createFrom(renewal)};
    co_return Repair{Outcome::failed, Failure::createFrom(renewal)};
}

Engine::Async<TokenRetry::Repair> TokenRetry::logInAsync(float timeout, bool isCalledFromCheckOnline) {
    Engine::Async<Result<Login::Data>> loggingIn = Managers::Connection::Login::Function::callAsync(timeout, isCalledFromCheckOnline);
    Result<Login::Data> login = co_await loggingIn;
    if (login.isLocalAnswer) co_return Repair{Outcome::failed, noReply(noLoginReply)};
    if (!login.checkSuccess() || !login.data) co_return Repair{Outcome::failed, Failure::createFrom(login)};
    Managers::InternalData::Manager& m = model();
    // The record is set before the save and the save is awaited, so a repeated call starts after
    // both.
    m.setLoginData(std::make_shared<Login::Data>(*login.data));
    Engine::Async<void> saving = m.setAndSaveLoginDataInSaveManager();
    co_await saving;
    co_return Repair{Outcome::repaired, {}};
}

} // namespace Korvalin::Lumetria::Game::Network::Http::Server
