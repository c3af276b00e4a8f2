#pragma once

#include "data/types/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Purchase {

// A platform's in-app store of consumable products, as the purchase manager drives it. No store
// serves this desktop game: a build with one installs an adapter, and tests install a scripted
// one. Calls come on the main thread; every answer comes on the main thread too, in a later
// frame, never inside the call that caused it.
class IStoreService {
public:
    // One product of the store's list, in the player's currency.
    struct StoreProduct {
        std::string id;
        std::string localizedTitle;
        std::string localizedDescription;
        Types::Decimal localizedPrice;
        std::string localizedPriceText;
    };
    // A paid purchase. The store delivers it again at every start until it is confirmed.
    struct PaidPurchase {
        std::string productID;
        std::string transactionID;
    };
    enum class StartFailureReason : std::uint8_t { purchasingUnavailable = 0, noProductsAvailable = 1, appNotKnown = 2 };
    enum class PurchaseFailureReason : std::uint8_t {
        purchasingUnavailable = 0,
        existingPurchasePending = 1,
        productUnavailable = 2,
        userCancelled = 3,
        paymentDeclined = 4,
        unknown = 5,
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        // The store has started; the products it sells of those asked for, in its order.
        virtual void onStoreStarted(std::vector<StoreProduct> products) = 0;
        virtual void onStoreStartFailed(StartFailureReason reason) = 0;
        virtual void onPurchaseToProcess(PaidPurchase purchase) = 0;
        virtual void onPurchaseFailed(std::string productID, PurchaseFailureReason reason) = 0;
    };

    virtual ~IStoreService() = default;

    // Ends in onStoreStarted or onStoreStartFailed; the listener hears every later answer.
    virtual void start(std::vector<std::string> consumableIDs, IListener* listener) = 0;
    // Ends in onPurchaseToProcess or onPurchaseFailed, or in nothing while the player decides.
    virtual void purchase(const std::string& productID) = 0;
    // The purchase is complete: the store delivers it no more.
    virtual void confirm(const PaidPurchase& purchase) = 0;
    // The listener hears nothing more.
    virtual void stop() = 0;
};

const char* toString(IStoreService::StartFailureReason reason);
const char* toString(IStoreService::PurchaseFailureReason reason);

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
