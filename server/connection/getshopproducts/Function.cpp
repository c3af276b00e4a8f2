/*
 * Fetches the shop products document and keeps the last usable one for offline use. callAsync asks
 * the server when online or forced, stores the reply's raw text through the save manager, and
 * falls back to getData when the network fails. getData rebuilds the catalogue from that saved
 * text on every call.
 */
#include "server/connection/getshopproducts/Function.h"

#include "common/extensions/StringExtensions.h"
#include "data/save/Manager.h"
#include "engine/core/Log.h"
#include "server/connection/Front.h"
#include "server/connection/Manager.h"
#include "server/network/http/server/getshopproducts/FunctionEx.h"
#include "data/network/http/server/getshopproducts/JsonProductsRoot.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Connection::GetShopProducts {
namespace {

namespace Server = Network::Http::Server;
constexpr const char* caller = "Managers.Connection.GetShopProducts.Function.callAsync()";

} // namespace

Server::Result<Types::Shop::Products> Function::getData() {
    const std::string& text = Front::saves(caller).getStrJsonShopProducts();
    std::optional<Types::Shop::Products> products;
    // Blank text means no document has been saved: the answer then has no catalogue and nothing is
    // logged.
    if (!Common::Extensions::StringExtensions::trim(text).empty()) {
        std::string fault;
        if (auto root = Server::GetShopProducts::JsonProductsRoot::parse(text, fault)) {
            products = root->toProducts();
        } else {
            // An unreadable document is only logged; products stays empty and the caller still
            // gets a local answer.
            Engine::Log::error(std::string(caller) + ": the saved shop products document cannot be read (" + fault + ")");
        }
    }
    return Front::localAnswer<Types::Shop::Products>(std::move(products));
}

Engine::Async<Server::Result<Types::Shop::Products>> Function::callAsync(bool isForceCheckOnline, float timeout) {
    // A forced call skips the online check altogether, so it reaches the server whatever the state
    // is.
    if (isForceCheckOnline) {
        if (auto* connection = Manager::getInstance()) connection->unsetCheckOnline();
    } else if (!Front::getIsOnline()) {
        co_return getData();
    }
    Engine::Async<Server::Result<Types::Shop::Products>> asking = Server::GetShopProducts::FunctionEx::callAsync(timeout);
    Server::Result<Types::Shop::Products> result = co_await asking;
    if (result.checkSuccess()) {
        Front::setIsOnline(true);
        // A document that makes no catalogue must not replace a saved one that does.
        if (result.data) {
            Save::Manager& saves = Front::saves(caller);
            // The raw text is kept, not the parsed catalogue, because getData parses the saved
            // document again.
            saves.setStrJsonShopProducts(result.rawData);
            Engine::Async<void> saving = saves.saveStrJsonShopProductsAsync();
            co_await saving;
        }
        co_return result;
    }
    if (result.networkCode == Network::Code::error) {
        // Applies to a forced call too: the game is offline afterwards.
        Front::setIsOnline(false);
        co_return getData();
    }
    co_return result;
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetShopProducts
