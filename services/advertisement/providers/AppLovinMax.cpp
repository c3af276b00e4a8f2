/*
 * Connects Provider to a mediation service: requests go straight to the service, and its callbacks
 * become queued reports. init builds the ID maps and the reward flags, then sets the listener, the
 * key and starts the service. Until onSdkInitialized arrives, advertisement callbacks are ignored.
 * A rewarded show has two signals, the reward and the close, and the flag in receivedRewards_
 * joins them into one result.
 */
#include "services/advertisement/providers/AppLovinMax.h"

#include <utility>

#ifndef LUMETRIA_ADVERTISING_KEY
#define LUMETRIA_ADVERTISING_KEY ""
#endif
#ifndef LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID
#define LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID ""
#endif
#ifndef LUMETRIA_ADVERTISING_REWARDED_UNIT_ID
#define LUMETRIA_ADVERTISING_REWARDED_UNIT_ID ""
#endif

namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers {

AppLovinMax::Settings AppLovinMax::Settings::fromBuild() {
    return {LUMETRIA_ADVERTISING_KEY, LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID, LUMETRIA_ADVERTISING_REWARDED_UNIT_ID};
}

// The key takes no part in this check; only the two unit ids do.
bool AppLovinMax::Settings::getIsComplete() const {
    return !interstitialUnitID.empty() && !rewardedUnitID.empty() && interstitialUnitID != rewardedUnitID;
}

AppLovinMax::AppLovinMax(std::shared_ptr<IMediationService> service, Settings settings)
    : service_(std::move(service)), settings_(std::move(settings)) {}

AppLovinMax::~AppLovinMax() {
    // The service's threads must be out of this object before it goes.
    if (service_) service_->setListener(nullptr);
}

// Needs a service, which is used here without a null check. The base call comes first, so old
// units and reports are gone before the new maps are set.
void AppLovinMax::init() {
    Provider::init();
    isRegistered_ = false;
    // The maps come from the settings alone: built here, on the main thread, they are never
    // written while the game reads them.
    std::map<InterstitialActionID, std::string> interstitialIDMap;
    for (InterstitialActionID id : allInterstitialActionIDs) interstitialIDMap[id] = settings_.interstitialUnitID;
    std::map<RewardedActionID, std::string> rewardedIDMap;
    for (RewardedActionID id : allRewardedActionIDs) rewardedIDMap[id] = settings_.rewardedUnitID;
    setInterstitialIDMap(std::move(interstitialIDMap));
    setRewardedIDMap(std::move(rewardedIDMap));
    receivedRewards_.clear();
    // Builds the atomic in place, as it can be neither copied nor moved. Later only the flag's
    // value changes, not the map, so callbacks can look it up without a lock.
    receivedRewards_.try_emplace(settings_.rewardedUnitID, false);
    // Comes after the maps and flags are filled, because from here callbacks may read them on any
    // thread, even inside the calls below.
    service_->setListener(this);
    service_->setSdkKey(settings_.key);
    service_->initialize();
}

void AppLovinMax::onSdkInitialized() {
    // exchange returns the old value: the first call sees false and queues the init item, a
    // repeated one sees true and stops, so the timers are not started again.
    if (isRegistered_.exchange(true)) return;
    endInitialization(true);
}

std::atomic<bool>* AppLovinMax::findReceivedReward(const std::string& unitID) {
    auto found = receivedRewards_.find(unitID);
    return found == receivedRewards_.end() ? nullptr : &found->second;
}

void AppLovinMax::preparationInterstitial(const std::string& unitID) { service_->loadInterstitial(unitID); }

void AppLovinMax::preparationRewarded(const std::string& unitID) { service_->loadRewarded(unitID); }

void AppLovinMax::showInterstitial(const std::string& unitID) {
    // The service may have let the advertisement expire since it loaded.
    if (!service_->isInterstitialReady(unitID)) {
        endShowInterstitial(unitID, ShowResult::notReady);
        return;
    }
    service_->showInterstitial(unitID);
}

void AppLovinMax::showRewarded(const std::string& unitID) {
    if (!service_->isRewardedReady(unitID)) {
        endShowRewarded(unitID, ShowResult::notReady);
        return;
    }
    // Cleared before the service is asked, since the reward may arrive inside that call and a
    // later reset would erase it.
    if (auto* received = findReceivedReward(unitID)) *received = false;
    service_->showRewarded(unitID);
}

void AppLovinMax::onInterstitialLoaded(const std::string& unitID) {
    if (isRegistered_) endPreparationInterstitial(unitID, true);
}

void AppLovinMax::onInterstitialLoadFailed(const std::string& unitID) {
    if (isRegistered_) endPreparationInterstitial(unitID, false);
}

// A failed display still ends the show, so the unit goes on to its post-show timer and the next
// load.
void AppLovinMax::onInterstitialDisplayFailed(const std::string& unitID) {
    if (isRegistered_) endShowInterstitial(unitID, ShowResult::other);
}

void AppLovinMax::onInterstitialHidden(const std::string& unitID) {
    if (isRegistered_) endShowInterstitial(unitID, ShowResult::ok);
}

void AppLovinMax::onRewardedLoaded(const std::string& unitID) {
    if (isRegistered_) endPreparationRewarded(unitID, true);
}

void AppLovinMax::onRewardedLoadFailed(const std::string& unitID) {
    if (isRegistered_) endPreparationRewarded(unitID, false);
}

void AppLovinMax::onRewardedDisplayFailed(const std::string& unitID) {
    if (isRegistered_) endShowRewarded(unitID, ShowResult::other);
}

void AppLovinMax::onRewardReceived(const std::string& unitID) {
    if (!isRegistered_) return;
    // An unknown unit's reward is dropped here unlogged: this is the service's thread, and the
    // close that follows is logged by the drain.
    if (auto* received = findReceivedReward(unitID)) *received = true;
}

void AppLovinMax::onRewardedHidden(const std::string& unitID) {
    if (!isRegistered_) return;
    auto* received = findReceivedReward(unitID);
    // The reward has to arrive before the close to count. Reward then close gives ok; a close
    // alone gives skipped, as does a unit id without a flag.
    endShowRewarded(unitID, received && *received ? ShowResult::ok : ShowResult::skipped);
}

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers
