#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getlanguageid/Data.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::GetLanguageID {

// The front that asks for the player's language (a returning player's start-up). Online a
// reply's language id is lower-cased and, when it is "en" or "ru", saved in "Common.txt";
// any other id counts as a failure (an HTTP error naming it) and nothing is saved. Offline, or
// after a network failure, the answer is the saved language id.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged. A save that
    // fails is logged and the answer still comes back, the entity holding the language for the
    // next save. Fails with std::logic_error before the save files are loaded.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::GetLanguageID::Data>> callAsync(float timeout);

private:
    static Network::Http::Server::Result<Network::Http::Server::GetLanguageID::Data> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetLanguageID
