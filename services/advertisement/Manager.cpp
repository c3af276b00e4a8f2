#include "services/advertisement/Manager.h"

#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    for (InterstitialActionID id : allInterstitialActionIDs) preparationInterstitialEvents_[id];
    for (RewardedActionID id : allRewardedActionIDs) preparationRewardedEvents_[id];
}

void Manager::init() {
    // No advertising provider exists yet for any deployment, so the manager stays not started.
}

void Manager::clearPreparationInterstitialEvents() {
    for (auto& [id, events] : preparationInterstitialEvents_) events.clear();
}

void Manager::clearPreparationRewardedEvents() {
    for (auto& [id, events] : preparationRewardedEvents_) events.clear();
}

void Manager::showInterstitial(InterstitialActionID actionID, const ShowInterstitialEvent& showEvent) {
    if (showEvent) showEvent(actionID, ShowResult::notInitialized);
}

bool Manager::getIsShowInterstitialReady(InterstitialActionID actionID) const {
    (void)actionID;
    return getIsInitialized();
}

bool Manager::getIsShowRewardedReady(RewardedActionID actionID) const {
    (void)actionID;
    return getIsInitialized();
}

void Manager::addPreparationRewardedEvent(RewardedActionID actionID, PreparationRewardedEvent preparationEvent) {
    preparationRewardedEvents_[actionID].push_back(std::move(preparationEvent));
}

std::size_t Manager::getPreparationRewardedEventCount(RewardedActionID actionID) const {
    auto found = preparationRewardedEvents_.find(actionID);
    return found == preparationRewardedEvents_.end() ? 0 : found->second.size();
}

void Manager::showRewarded(RewardedActionID actionID, const ShowRewardedEvent& showEvent) {
    if (showEvent) showEvent(actionID, ShowResult::notInitialized);
}

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
