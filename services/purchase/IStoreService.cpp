/*
 * Names the store's failure reasons for log lines. The switches have no default label, so a
 * compiler with that warning on points out a reason added without a case.
 */
#include "services/purchase/IStoreService.h"

namespace Korvalin::Lumetria::Game::Managers::Purchase {

const char* toString(IStoreService::StartFailureReason reason) {
    using Reason = IStoreService::StartFailureReason;
    switch (reason) {
    case Reason::purchasingUnavailable: return "purchasingUnavailable";
    case Reason::noProductsAvailable: return "noProductsAvailable";
    case Reason::appNotKnown: return "appNotKnown";
    }
    // Reached for a number outside the enum, say 7 cast to it; without this line the function
    // would end without a value.
    return "unknown";
}

const char* toString(IStoreService::PurchaseFailureReason reason) {
    using Reason = IStoreService::PurchaseFailureReason;
    switch (reason) {
    case Reason::purchasingUnavailable: return "purchasingUnavailable";
    case Reason::existingPurchasePending: return "existingPurchasePending";
    case Reason::productUnavailable: return "productUnavailable";
    case Reason::userCancelled: return "userCancelled";
    case Reason::paymentDeclined: return "paymentDeclined";
    case Reason::unknown: return "unknown";
    }
    return "unknown";
}

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
