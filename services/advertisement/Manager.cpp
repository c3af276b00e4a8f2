/*
 * Stands between the screens and the advertising provider. init builds the provider when the
 * deployment, the mediation service and its settings allow it, onUpdate drives it, and its reports
 * come back through the IProviderEvent methods. Readiness reports go to the listeners of the
 * placement, while the outcome of a show goes to the single handler stored for its kind.
 * Interstitial and rewarded shows have separate handler slots, so neither kind blocks the other
 * here. setMediationService must come before init, or no provider is built.
 */
#include "services/advertisement/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {
namespace {

// The switch has no default case, so a type not named in it reaches the final false: a new
// deployment type gets no advertisements until it is added.
bool isAdvertisingDeployment(InternalData::DeploymentType type) {
    switch (type) {
    case InternalData::DeploymentType::local:
    case InternalData::DeploymentType::googlePlay:
    case InternalData::DeploymentType::temporary:
    case InternalData::DeploymentType::facebook: return true;
    case InternalData::DeploymentType::unknown:
    case InternalData::DeploymentType::odnoklassniki: return false;
    }
    return false;
}

template <typename Listeners>
void removeListener(Listeners& listeners, std::uint64_t listenerID) {
    auto found = std::find_if(listeners.begin(), listeners.end(),
                              [listenerID](const auto& listener) { return listener.first == listenerID; });
    if (found != listeners.end()) listeners.erase(found);
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    // operator[] creates the empty list of the placement, so six interstitial lists exist before a
    // listener is added.
    for (InterstitialActionID id : allInterstitialActionIDs) preparationInterstitialEvents_[id];
    for (RewardedActionID id : allRewardedActionIDs) preparationRewardedEvents_[id];
}

void Manager::onUpdate(float deltaTime) {
    if (!provider_) return;
    isUpdating_ = true;
    provider_->update(deltaTime);
    isUpdating_ = false;
    // A failed start reported during update is acted on only here, after the provider's own call
    // has returned.
    if (isProviderFailed_) provider_.reset();
}

void Manager::init() {
    if (provider_) return;
    const auto* model = InternalData::Manager::getInstance();
    if (!model || !isAdvertisingDeployment(model->getDeploymentType())) return;
    if (!mediationService_) {
        Engine::Log::info("Advertisements are not available on this platform");
        return;
    }
    if (!mediationSettings_.getIsComplete()) {
        Engine::Log::error("Managers.Advertisement: the advertising unit ids are not set; no advertisements");
        return;
    }
    provider_ = std::make_unique<Providers::AppLovinMax>(mediationService_, mediationSettings_);
    provider_->setCallbackInterface(this);
    // Set before the provider's init call: a start reported during that call clears the flag, and
    // setting it afterwards would leave the manager waiting.
    isWaitingInitialization_ = true;
    isProviderFailed_ = false;
    provider_->init();
}

bool Manager::getIsShowInterstitialReady(InterstitialActionID actionID) const {
    // The order matters: provider_ may be null when getIsInitialized is false.
    return getIsInitialized() && provider_->getIsShowInterstitialReady(actionID);
}

bool Manager::getIsShowRewardedReady(RewardedActionID actionID) const {
    return getIsInitialized() && provider_->getIsShowRewardedReady(actionID);
}

Manager::ListenerID Manager::addPreparationInterstitialEvent(InterstitialActionID actionID,
                                                             PreparationInterstitialEvent preparationEvent) {
    // The counter serves both kinds, so two listeners do not share an id. Removal still needs the
    // placement the listener was added under, since only that list is searched.
    const ListenerID id = nextListenerID_++;
    preparationInterstitialEvents_[actionID].emplace_back(id, std::move(preparationEvent));
    return id;
}

Manager::ListenerID Manager::addPreparationRewardedEvent(RewardedActionID actionID, PreparationRewardedEvent preparationEvent) {
    const ListenerID id = nextListenerID_++;
    preparationRewardedEvents_[actionID].emplace_back(id, std::move(preparationEvent));
    return id;
}

void Manager::removePreparationInterstitialEvent(InterstitialActionID actionID, ListenerID listenerID) {
    removeListener(preparationInterstitialEvents_[actionID], listenerID);
}

void Manager::removePreparationRewardedEvent(RewardedActionID actionID, ListenerID listenerID) {
    removeListener(preparationRewardedEvents_[actionID], listenerID);
}

std::size_t Manager::getPreparationRewardedEventCount(RewardedActionID actionID) const {
    // find is used because operator[] would insert a missing list and cannot be called in a const
    // method.
    auto found = preparationRewardedEvents_.find(actionID);
    return found == preparationRewardedEvents_.end() ? 0 : found->second.size();
}

void Manager::clearPreparationInterstitialEvents() {
    // Only the lists are emptied; erasing the map entries would change the list counts.
    for (auto& [id, events] : preparationInterstitialEvents_) events.clear();
}

void Manager::clearPreparationRewardedEvents() {
    for (auto& [id, events] : preparationRewardedEvents_) events.clear();
}

void Manager::clearPreparationInterstitialEvents(InterstitialActionID actionID) {
    preparationInterstitialEvents_[actionID].clear();
}

void Manager::clearPreparationRewardedEvents(RewardedActionID actionID) { preparationRewardedEvents_[actionID].clear(); }

void Manager::showInterstitial(InterstitialActionID actionID, const ShowInterstitialEvent& showEvent) {
    if (!getIsInitialized()) {
        if (showEvent) showEvent(actionID, ShowResult::notInitialized);
        return;
    }
    if (showInterstitialEvent_) {
        if (showEvent) showEvent(actionID, ShowResult::notReady);
        return;
    }
    // Stored before the provider is called: if the outcome is reported within that call, the
    // handler must already be in place to hear it.
    showInterstitialEvent_ = showEvent;
    provider_->showInterstitial(actionID);
}

void Manager::showRewarded(RewardedActionID actionID, const ShowRewardedEvent& showEvent) {
    if (!getIsInitialized()) {
        if (showEvent) showEvent(actionID, ShowResult::notInitialized);
        return;
    }
    // Replacing the pending handler would leave a player who is watching unpaid.
    if (showRewardedEvent_) {
        if (showEvent) showEvent(actionID, ShowResult::notReady);
        return;
    }
    showRewardedEvent_ = showEvent;
    provider_->showRewarded(actionID);
}

void Manager::onInitializationEnded(bool isSuccessed) {
    isWaitingInitialization_ = false;
    if (isSuccessed) return;
    Engine::Log::warning("Managers.Advertisement: the advertising provider did not start; no advertisements");
    // The drain that brought this still runs inside the provider.
    if (isUpdating_) {
        // This flag turns getIsInitialized and getIsOffered false at once; onUpdate destroys the
        // provider afterwards.
        isProviderFailed_ = true;
    } else {
        provider_.reset();
    }
}

void Manager::notifyInterstitial(InterstitialActionID actionID, bool isShowReady) {
    // A copy: a listener may add or remove listeners while it runs.
    auto listeners = preparationInterstitialEvents_[actionID];
    // The round runs over the copy, so a listener removed during it is still called this time, and
    // one added during it is first called in the next round.
    for (auto& [id, listener] : listeners) {
        if (listener) listener(actionID, isShowReady);
    }
}

void Manager::notifyRewarded(RewardedActionID actionID, bool isShowReady) {
    auto listeners = preparationRewardedEvents_[actionID];
    for (auto& [id, listener] : listeners) {
        if (listener) listener(actionID, isShowReady);
    }
}

void Manager::onPreparationInterstitialEnded(InterstitialActionID actionID) { notifyInterstitial(actionID, true); }

void Manager::onPreparationRewardedEnded(RewardedActionID actionID) { notifyRewarded(actionID, true); }

void Manager::onShowInterstitialNotReady(InterstitialActionID actionID) { notifyInterstitial(actionID, false); }

void Manager::onShowRewardedNotReady(RewardedActionID actionID) { notifyRewarded(actionID, false); }

void Manager::onShowInterstitialEnded(InterstitialActionID actionID, ShowResult result) {
    ShowInterstitialEvent handler = std::move(showInterstitialEvent_);
    // The slot is emptied before the handler runs, so the handler may ask for the next show
    // without hearing notReady. The explicit nullptr is needed because a moved-from std::function
    // has an unspecified value.
    showInterstitialEvent_ = nullptr;
    if (handler) handler(actionID, result);
}

void Manager::onShowRewardedEnded(RewardedActionID actionID, ShowResult result) {
    ShowRewardedEvent handler = std::move(showRewardedEvent_);
    showRewardedEvent_ = nullptr;
    // A show asked for with an empty handler ends here with nobody told.
    if (handler) handler(actionID, result);
}

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
