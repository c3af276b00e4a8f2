#pragma once

#include "data/types/shop/Products.h"
#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

namespace Korvalin::Lumetria::Game::Managers::Connection::GetShopProducts {

// The front of the shop products document. Online a reply whose document makes a catalogue
// becomes the saved document ("ShopProducts.json"); offline, or after a network failure, the
// answer is the catalogue of the saved document (none when it is empty or breaks a rule).
class Function {
public:
    Function() = delete;

    // isForceCheckOnline stops the offline countdown and asks the server even while offline.
    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged.
    static Engine::Async<Network::Http::Server::Result<Types::Shop::Products>> callAsync(bool isForceCheckOnline, float timeout);

private:
    static Network::Http::Server::Result<Types::Shop::Products> getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetShopProducts
