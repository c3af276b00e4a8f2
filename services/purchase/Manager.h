#pragma once

#include "data/Singleton.h"
#include "data/types/shop/Bundle.h"
#include "engine/core/Async.h"
#include "services/purchase/IStoreService.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Types::Shop {
class Product;
}

namespace Korvalin::Lumetria::Game::Managers::Purchase {

// Sells the six consumable coin packs through the platform's store: it starts the store, turns
// the store's list into the player model's catalogue, starts a purchase for the shop and hands
// the store's answer back to it. A paid pack is confirmed to the store only once its coins are
// written; a pack the shop cannot take (paid before any buy of this run, delivered again at a
// start, or its screen gone) is granted here. Without a store service (this desktop build has
// none) every start fails: the manager stays not started and buying does nothing.
class Manager : public Singleton<Manager> {
public:
    // The buy's answer: a paid product of the catalogue, or a failure with the product found,
    // if any. For a payment the receiver answers with the saving of its coins (true once written),
    // or with none when it is gone; the manager then grants the coins itself.
    using BuyEvent = std::function<std::optional<Engine::Async<bool>>(bool isSuccessed, const Types::Shop::Product* product)>;

    struct CoinPack {
        std::string_view id;
        int coinsCount;
    };
    static constexpr std::array<CoinPack, 6> coinPacks{{
        {"com.korvalin.lumetria.120gold", 240},
        {"com.korvalin.lumetria.360gold", 720},
        {"com.korvalin.lumetria.670gold", 1340},
        {"com.korvalin.lumetria.1470gold", 2940},
        {"com.korvalin.lumetria.3120gold", 6280},
        {"com.korvalin.lumetria.6720gold", 13440},
    }};
    static constexpr const char* storeUnavailableMessage = "Store purchases are not available on this platform";

    Manager() = default;
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // The coins a pack gives; 0 for an id outside the table.
    static int getCoinsCount(std::string_view productID);

    // The store init starts; none leaves every start failing.
    void setStoreService(std::shared_ptr<IStoreService> storeService) { storeService_ = std::move(storeService); }
    // Starts the store with the six packs, unless it has started or is starting.
    void init();
    // Starts the purchase of the product and keeps the callback; nothing, and no callback,
    // while the store is not started or another purchase is under way.
    void buy(const Types::Shop::Product& product, BuyEvent buyEvent);

    bool getIsInitialized() const { return isInitialized_; }
    bool getIsBuying() const { return isBuying_; }
    bool getIsStarting() const { return isStarting_; }
    // init has been called in this run.
    bool getIsInitStarted() const { return isInitStarted_; }

    // Adds the coins of a purchase to the model and writes them through the data front; true
    // once written. When they cannot be written they are taken back out of the model and the
    // save files' entity, with one logged error: the store, not told, delivers the purchase
    // again and the next delivery pays it once.
    static Engine::Async<bool> storeCoinsAsync(int coins);

    // The first bundle of the model's catalogue with that id; passes are not searched.
    static std::optional<Types::Shop::Bundle> findBundle(const std::string& productID);

private:
    // The store's listener for the whole run; a member, so the manager itself has no virtual
    // table the singleton base would see half made.
    class StoreListener final : public IStoreService::IListener {
    public:
        explicit StoreListener(Manager& manager) : manager_(manager) {}
        void onStoreStarted(std::vector<IStoreService::StoreProduct> products) override {
            manager_.onStoreStarted(std::move(products));
        }
        void onStoreStartFailed(IStoreService::StartFailureReason reason) override { manager_.onStoreStartFailed(reason); }
        void onPurchaseToProcess(IStoreService::PaidPurchase purchase) override {
            manager_.onPurchaseToProcess(std::move(purchase));
        }
        void onPurchaseFailed(std::string productID, IStoreService::PurchaseFailureReason reason) override {
            manager_.onPurchaseFailed(std::move(productID), reason);
        }

    private:
        Manager& manager_;
    };

    void onStoreStarted(std::vector<IStoreService::StoreProduct> products);
    void onStoreStartFailed(IStoreService::StartFailureReason reason);
    void onPurchaseToProcess(IStoreService::PaidPurchase purchase);
    void onPurchaseFailed(std::string productID, IStoreService::PurchaseFailureReason reason);

    Engine::Flow processPurchase(IStoreService::PaidPurchase purchase);
    // The pack's coins from the table, written through the data front and announced; true once
    // they are written.
    Engine::Async<bool> grantAsync(std::string productID);

    std::shared_ptr<IStoreService> storeService_;
    InternalData::Manager* internalDataManager_ = nullptr;
    bool isInitStarted_ = false;
    bool isStarting_ = false;
    bool isInitialized_ = false;
    bool isBuying_ = false;
    bool isUnavailableLogged_ = false;
    BuyEvent buyEvent_;
    StoreListener storeListener_{*this};
};

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
