/*
 * Sells coin packs through a store service that answers in later frames. Init starts the store
 * with the pack ids, the products that come back become the shop's catalogue, and from then on one
 * purchase at a time can be asked for. A paid purchase is granted by the buyer's event or from the
 * coin table, and is confirmed to the store only once the grant reports true.
 */
#include "services/purchase/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/types/shop/Products.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Log.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/setdata/ValueTable.h"

#include <exception>

namespace Korvalin::Lumetria::Game::Managers::Purchase {

// The store holds a raw pointer to storeListener_, a member of this object, so it must fall silent
// before the member goes.
Manager::~Manager() {
    if (storeService_) storeService_->stop();
}

int Manager::getCoinsCount(std::string_view productID) {
    for (const CoinPack& pack : coinPacks) {
        if (pack.id == productID) return pack.coinsCount;
    }
    return 0;
}

void Manager::init() {
    isInitStarted_ = true;
    // A repeated init does nothing while the store is starting or started; after a failed start
    // both flags are false, so init tries again.
    if (isInitialized_ || isStarting_) return;
    internalDataManager_ = InternalData::Manager::getInstance();
    if (!storeService_) {
        // Each later init meets the same failure; the log says it once.
        if (!isUnavailableLogged_) Engine::Log::info(storeUnavailableMessage);
        isUnavailableLogged_ = true;
        return;
    }
    std::vector<std::string> ids;
    for (const CoinPack& pack : coinPacks) ids.emplace_back(pack.id);
    isStarting_ = true;
    storeService_->start(std::move(ids), &storeListener_);
}

void Manager::buy(const Types::Shop::Product& product, BuyEvent buyEvent) {
    // A call before the store has started or during a purchase is dropped, and its event is
    // neither kept nor called.
    if (!isInitialized_ || isBuying_) return;
    buyEvent_ = std::move(buyEvent);
    isBuying_ = true;
    storeService_->purchase(product.getID());
}

// Returns a copy, so a caller is unaffected when the catalogue is replaced; nullopt covers a
// missing model, a missing catalogue and an unknown id alike.
std::optional<Types::Shop::Bundle> Manager::findBundle(const std::string& productID) {
    const auto* model = InternalData::Manager::getInstance();
    const auto& products = model ? model->getShopProducts() : nullptr;
    if (!products) return std::nullopt;
    for (const auto& bundle : products->getBundles()) {
        if (bundle.getID() == productID) return bundle;
    }
    return std::nullopt;
}

void Manager::onStoreStarted(std::vector<IStoreService::StoreProduct> products) {
    isStarting_ = false;
    isInitialized_ = true;
    std::vector<Types::Shop::Bundle> bundles;
    bundles.reserve(products.size());
    for (auto& product : products) {
        // The coin count is read before the next statement moves product.id away; a product
        // outside the table gets 0 coins.
        std::vector<Types::Shop::Content> content{{Enums::Shop::ContentType::coin, getCoinsCount(product.id)}};
        bundles.emplace_back(std::move(product.id), std::move(product.localizedTitle), std::move(product.localizedDescription),
                             1, product.localizedPrice, std::move(product.localizedPriceText), std::move(content));
    }
    if (auto* model = internalDataManager_ ? internalDataManager_ : InternalData::Manager::getInstance()) {
        model->setShopProducts(std::make_shared<const Types::Shop::Products>(std::vector<Types::Shop::Pass>{}, std::move(bundles)));
    }
}

void Manager::onStoreStartFailed(IStoreService::StartFailureReason reason) {
    isStarting_ = false;
    Engine::Log::info(std::string("Managers.Purchase: the store did not start: ") + toString(reason));
}

void Manager::onPurchaseToProcess(IStoreService::PaidPurchase purchase) {
    isBuying_ = false;
    processPurchase(std::move(purchase));
}

void Manager::onPurchaseFailed(std::string productID, IStoreService::PurchaseFailureReason reason) {
    isBuying_ = false;
    Engine::Log::info("Managers.Purchase: the purchase of \"" + productID + "\" failed: " + toString(reason));
    const std::optional<Types::Shop::Bundle> product = findBundle(productID);
    if (buyEvent_) (void)buyEvent_(false, product ? &*product : nullptr);
}

Engine::Flow Manager::processPurchase(IStoreService::PaidPurchase purchase) {
    // This copy lives in the coroutine's frame, so the pointer given to the event stays valid
    // while the grant is awaited.
    const std::optional<Types::Shop::Bundle> product = findBundle(purchase.productID);
    // The shop that asked grants what its catalogue says; without one the table does.
    std::optional<Engine::Async<bool>> granting;
    if (product && buyEvent_) granting = buyEvent_(true, &*product);
    const bool isWritten = granting ? co_await *granting : co_await grantAsync(purchase.productID);
    if (!isWritten) {
        Engine::Log::error("Managers.Purchase: the coins of \"" + purchase.productID +
                           "\" were not written; the store delivers the purchase again at the next start");
        co_return;
    }
    // Confirming comes last because the store then stops delivering: confirmed earlier, a failed
    // write would lose the coins.
    if (storeService_) storeService_->confirm(purchase);
}

Engine::Async<bool> Manager::grantAsync(std::string productID) {
    const int coins = getCoinsCount(productID);
    if (coins <= 0) {
        Engine::Log::error("Managers.Purchase: the store delivered \"" + productID + "\", which is no coin pack; nothing is granted");
        // True although nothing was granted, so the purchase is confirmed and not delivered again
        // at each start.
        co_return true;
    }
    const bool isWritten = co_await storeCoinsAsync(coins);
    if (!isWritten) co_return false;
    // Announced only after the write, as a failed one takes its coins back.
    if (auto* updates = UpdateData::Manager::getInstance()) updates->call(UpdateData::UpdateDataType::coins);
    co_return true;
}

Engine::Async<bool> Manager::storeCoinsAsync(int coins) {
    auto* model = InternalData::Manager::getInstance();
    if (!model) co_return false;
    // The count in memory rises before the write: 200 coins and a pack of 50 send "250". If the
    // write throws, 50 come off the count of that moment, so with 30 spent meanwhile 170 remain.
    const int total = model->addCoinsCount(coins);
    try {
        auto storing = Connection::SetData::Function::callAsync("coins", std::to_string(total), 0.0f);
        (void)co_await storing;
        co_return true;
    } catch (const std::exception& error) {
        // Not kept: the store delivers the purchase again, and no later save may hold these
        // coins meanwhile (the player would have them twice).
        const int kept = model->subCoinsCount(coins);
        Connection::SetData::ValueTable::store("coins", std::to_string(kept));
        Engine::Log::error("Managers.Purchase: the " + std::to_string(coins) + " coins of a purchase could not be written (" +
                           error.what() + "); they are not kept");
        co_return false;
    }
}

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
