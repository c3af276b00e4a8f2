/*
 * Runs the load and show cycle of the advertising units and carries results between the service,
 * the units and the callback interface. The service's answers enter through the end methods, which
 * queue an item; update later drains the queue through handle, which finds the unit, tells the
 * listener and moves the unit on. The other way, a unit's timer calls onPreparationRequest or
 * onShowReady, and a show asked for by placement becomes one by unit id. The ID maps must be set
 * before a successful init item is drained, because handleInit builds the units from them.
 */
#include "services/advertisement/Provider.h"

#include "engine/core/Log.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// For an init item handle reads only type and isSuccessed; the other fields are fillers.
Provider::QueueItem Provider::QueueItem::createInit(bool isSuccessed) {
    return {Type::init, {}, false, isSuccessed, ShowResult::ok};
}

Provider::QueueItem Provider::QueueItem::createPreparation(std::string unitID, bool isRewarded, bool isSuccessed) {
    return {Type::preparation, std::move(unitID), isRewarded, isSuccessed, ShowResult::ok};
}

// isSuccessed carries no meaning here: the outcome of a show is in result.
Provider::QueueItem Provider::QueueItem::createShow(std::string unitID, bool isRewarded, ShowResult result) {
    return {Type::show, std::move(unitID), isRewarded, false, result};
}

int Provider::getInitTime(bool isRewarded) const { return isRewarded ? getInitRewardedTime() : getInitInterstitialTime(); }

int Provider::getPreparationRepeatTime(bool isRewarded) const {
    return isRewarded ? getPreparationRewardedRepeatTime() : getPreparationInterstitialRepeatTime();
}

int Provider::getPreShowTime(bool isRewarded) const {
    return isRewarded ? getPreShowRewardedTime() : getPreShowInterstitialTime();
}

int Provider::getPostShowTime(bool isRewarded) const {
    return isRewarded ? getPostShowRewardedTime() : getPostShowInterstitialTime();
}

// The ID maps stay as they are. Only the queue is shared with other threads, so only its clearing
// takes the lock; it drops reports left from an earlier run before they can reach new units.
void Provider::init() {
    interstitialUnits_.clear();
    rewardedUnits_.clear();
    std::lock_guard lock(syncObj_);
    queueItems_.clear();
}

void Provider::update(float deltaTime) {
    // Timers run before the drain, so a timer started by a drained report gets its first deltaTime
    // on the next frame.
    for (auto& [id, unit] : interstitialUnits_) unit.update(deltaTime);
    for (auto& [id, unit] : rewardedUnits_) unit.update(deltaTime);
    // Held while the handlers run: other threads wait in enqueue until the drain ends, while a
    // report made on this thread is appended and handled by the same loop.
    std::lock_guard lock(syncObj_);
    while (!queueItems_.empty()) {
        // Moved out and popped before handling, since a handler may append to the deque.
        QueueItem item = std::move(queueItems_.front());
        queueItems_.pop_front();
        handle(item);
    }
}

// A failed start creates no units, so later show requests are answered with notReady.
void Provider::handleInit(bool isSuccessed) {
    if (isSuccessed) {
        for (const auto& [actionID, unitID] : interstitialIDMap_) {
            // Placements that share an id share one Unit: with three placements on one id, the
            // first call inserts it and the other two change nothing. This object serves the unit
            // both as its provider and as its IUnitEvent.
            interstitialUnits_.try_emplace(unitID, *this, unitID, false, *this);
        }
        for (const auto& [actionID, unitID] : rewardedIDMap_) {
            rewardedUnits_.try_emplace(unitID, *this, unitID, true, *this);
        }
        for (auto& [id, unit] : interstitialUnits_) unit.init();
        for (auto& [id, unit] : rewardedUnits_) unit.init();
    }
    if (callbackInterface_) callbackInterface_->onInitializationEnded(isSuccessed);
}

void Provider::handle(const QueueItem& item) {
    if (item.type == QueueItem::Type::init) {
        handleInit(item.isSuccessed);
        return;
    }
    auto& units = item.isRewarded ? rewardedUnits_ : interstitialUnits_;
    auto found = units.find(item.unitID);
    if (found == units.end()) {
        // The id stays out of the log, like every advertising setting.
        Engine::Log::warning("Managers.Advertisement: a report for an unknown advertising unit was dropped");
        return;
    }
    Unit& unit = found->second;
    if (item.type == QueueItem::Type::preparation) {
        unit.onPreparationEnded(item.isSuccessed);
        return;
    }
    // Every placement on the unit hears the result, not just the one that asked, and hears it
    // before the post-show timer starts.
    if (callbackInterface_) {
        if (item.isRewarded) {
            for (const auto& [actionID, unitID] : rewardedIDMap_) {
                if (unitID == item.unitID) callbackInterface_->onShowRewardedEnded(actionID, item.result);
            }
        } else {
            for (const auto& [actionID, unitID] : interstitialIDMap_) {
                if (unitID == item.unitID) callbackInterface_->onShowInterstitialEnded(actionID, item.result);
            }
        }
    }
    unit.onShowEnded();
}

// Asks the service for a load. After its timer has fired, the unit has none running, so the cycle
// goes on only when an end-preparation report comes back.
void Provider::onPreparationRequest(Unit& unit) {
    if (unit.getIsRewarded()) {
        preparationRewarded(unit.getID());
    } else {
        preparationInterstitial(unit.getID());
    }
}

void Provider::onShowReady(Unit& unit) {
    if (!callbackInterface_) return;
    if (unit.getIsRewarded()) {
        for (const auto& [actionID, unitID] : rewardedIDMap_) {
            if (unitID == unit.getID()) callbackInterface_->onPreparationRewardedEnded(actionID);
        }
    } else {
        for (const auto& [actionID, unitID] : interstitialIDMap_) {
            if (unitID == unit.getID()) callbackInterface_->onPreparationInterstitialEnded(actionID);
        }
    }
}

// Null for an unknown id, and for every id until a successful init item has been drained. The
// pointer lasts until init() clears the units.
const Unit* Provider::findUnit(const std::string& unitID, bool isRewarded) const {
    const auto& units = isRewarded ? rewardedUnits_ : interstitialUnits_;
    auto found = units.find(unitID);
    return found == units.end() ? nullptr : &found->second;
}

bool Provider::getIsShowInterstitialReady(InterstitialActionID actionID) const {
    auto id = interstitialIDMap_.find(actionID);
    const Unit* unit = id == interstitialIDMap_.end() ? nullptr : findUnit(id->second, false);
    return unit && unit->getIsShowReady();
}

bool Provider::getIsShowRewardedReady(RewardedActionID actionID) const {
    auto id = rewardedIDMap_.find(actionID);
    const Unit* unit = id == rewardedIDMap_.end() ? nullptr : findUnit(id->second, true);
    return unit && unit->getIsShowReady();
}

void Provider::showInterstitial(InterstitialActionID actionID) {
    auto id = interstitialIDMap_.find(actionID);
    auto found = id == interstitialIDMap_.end() ? interstitialUnits_.end() : interstitialUnits_.find(id->second);
    // Covers a placement without an id, an id without a unit, and a unit that is not ready. Only
    // the asking placement is told, directly and not through the queue.
    if (found == interstitialUnits_.end() || !found->second.getIsShowReady()) {
        if (callbackInterface_) callbackInterface_->onShowInterstitialEnded(actionID, ShowResult::notReady);
        return;
    }
    Unit& unit = found->second;
    // Cleared before the callbacks and the service call, so a second request made from inside one
    // of them gets notReady instead of taking the same advertisement again.
    unit.doShowNotReady();
    if (callbackInterface_) {
        for (const auto& [placement, unitID] : interstitialIDMap_) {
            if (unitID == unit.getID()) callbackInterface_->onShowInterstitialNotReady(placement);
        }
    }
    // The string argument selects the protected overload that reaches the service, not this
    // method.
    showInterstitial(unit.getID());
}

// Follows the same steps and order as showInterstitial, over the rewarded maps.
void Provider::showRewarded(RewardedActionID actionID) {
    auto id = rewardedIDMap_.find(actionID);
    auto found = id == rewardedIDMap_.end() ? rewardedUnits_.end() : rewardedUnits_.find(id->second);
    if (found == rewardedUnits_.end() || !found->second.getIsShowReady()) {
        if (callbackInterface_) callbackInterface_->onShowRewardedEnded(actionID, ShowResult::notReady);
        return;
    }
    Unit& unit = found->second;
    unit.doShowNotReady();
    if (callbackInterface_) {
        for (const auto& [placement, unitID] : rewardedIDMap_) {
            if (unitID == unit.getID()) callbackInterface_->onShowRewardedNotReady(placement);
        }
    }
    showRewarded(unit.getID());
}

void Provider::enqueue(QueueItem item) {
    std::lock_guard lock(syncObj_);
    queueItems_.push_back(std::move(item));
}

void Provider::endInitialization(bool isSuccessed) { enqueue(QueueItem::createInit(isSuccessed)); }

void Provider::endPreparationInterstitial(const std::string& unitID, bool isSuccessed) {
    enqueue(QueueItem::createPreparation(unitID, false, isSuccessed));
}

void Provider::endPreparationRewarded(const std::string& unitID, bool isSuccessed) {
    enqueue(QueueItem::createPreparation(unitID, true, isSuccessed));
}

void Provider::endShowInterstitial(const std::string& unitID, ShowResult result) {
    enqueue(QueueItem::createShow(unitID, false, result));
}

void Provider::endShowRewarded(const std::string& unitID, ShowResult result) {
    enqueue(QueueItem::createShow(unitID, true, result));
}

// Runs on the reporting thread without the lock, which is why the ID maps must not change once
// reports can arrive.
bool Provider::isInterstitialUnitID(const std::string& unitID) const {
    for (const auto& [actionID, id] : interstitialIDMap_) {
        if (id == unitID) return true;
    }
    return false;
}

// An id that no interstitial placement uses counts as rewarded, even an unknown one; the drain
// then drops it if no rewarded unit has it.
void Provider::endPreparation(const std::string& unitID, bool isSuccessed) {
    if (isInterstitialUnitID(unitID)) {
        endPreparationInterstitial(unitID, isSuccessed);
    } else {
        endPreparationRewarded(unitID, isSuccessed);
    }
}

void Provider::endShow(const std::string& unitID, ShowResult result) {
    if (isInterstitialUnitID(unitID)) {
        endShowInterstitial(unitID, result);
    } else {
        endShowRewarded(unitID, result);
    }
}

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
