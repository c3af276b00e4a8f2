/*
 * Gives the connection manager two coroutine lambdas, one for its check and one for the upload on
 * reconnecting. Neither captures anything, so a running coroutine does not depend on the lambda
 * object that started it.
 */
#include "server/connection/Hooks.h"

#include "server/connection/Manager.h"
#include "server/network/http/server/checkonline/FunctionEx.h"
#include "server/utils/SyncUtils.h"

namespace Korvalin::Lumetria::Game::Managers::Connection {

void Hooks::install(Manager& manager) {
    manager.setCheckOnlineHook([]() -> Engine::Async<Network::Code> {
        Engine::Async<Network::Http::Server::Result<Network::Http::Server::CheckOnline::Data>> checking =
            Network::Http::Server::CheckOnline::FunctionEx::callAsync(0.0f);
        auto result = co_await checking;
        // The manager treats a code other than error as online, so a refusal by the server still
        // ends the checks.
        co_return result.networkCode;
    });
    manager.setOnlineHook([]() -> Engine::Async<void> {
        // The upload clears the owed mark itself when it reached the server.
        Engine::Async<bool> uploading = Utils::SyncUtils::syncAsync(false);
        (void)co_await uploading;
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection
