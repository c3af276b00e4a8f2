#pragma once

#include "data/MonoSingleton.h"
#include "services/advertisement/IProviderEvent.h"
#include "services/advertisement/InterstitialActionID.h"
#include "services/advertisement/Provider.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"
#include "services/advertisement/providers/AppLovinMax.h"
#include "services/advertisement/providers/IMediationService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// The one service through which screens ask for advertisements, by placement. It answers
// readiness, keeps per-placement readiness listeners that follow the provider's loading,
// forwards show requests and hands each outcome to the one handler that asked. Without a
// mediation service (the desktop has none) it stays not started: every readiness question
// answers false and every show request is answered at once with notInitialized.
class Manager : public MonoSingleton<Manager>, public IProviderEvent {
public:
    using PreparationInterstitialEvent = std::function<void(InterstitialActionID actionID, bool isShowReady)>;
    using PreparationRewardedEvent = std::function<void(RewardedActionID actionID, bool isShowReady)>;
    using ShowInterstitialEvent = std::function<void(InterstitialActionID actionID, ShowResult result)>;
    using ShowRewardedEvent = std::function<void(RewardedActionID actionID, ShowResult result)>;
    // Names one added readiness listener, for its removal.
    using ListenerID = std::uint64_t;

    // Registers the instance, keeps the object across scenes, and makes one empty readiness
    // listener list per placement.
    void onCreate() override;
    // Advances the provider's timers and callbacks.
    void onUpdate(float deltaTime) override;

    // The service init builds its provider over, with the product's key and unit ids.
    void setMediationService(std::shared_ptr<Providers::IMediationService> service,
                             Providers::AppLovinMax::Settings settings = Providers::AppLovinMax::Settings::fromBuild()) {
        mediationService_ = std::move(service);
        mediationSettings_ = std::move(settings);
    }
    // Starts the provider for the deployment; without a service the manager stays not started.
    void init();
    // Not waiting for a provider and a provider exists.
    bool getIsInitialized() const { return !isWaitingInitialization_ && provider_ != nullptr && !isProviderFailed_; }
    // A provider is starting or started. Without one (no mediation service serves the platform,
    // or its start failed) no advertisement comes for the rest of the process, and the screens'
    // advertisement controls show that they are off.
    bool getIsOffered() const { return provider_ != nullptr && !isProviderFailed_; }
    Provider* getProvider() const { return provider_.get(); }

    // False while waiting for the provider or without one; else whether the placement holds a
    // loaded advertisement.
    bool getIsShowInterstitialReady(InterstitialActionID actionID) const;
    bool getIsShowRewardedReady(RewardedActionID actionID) const;

    // Appends a readiness listener to the placement's list, kept until the next scene change
    // or its removal; a listener added twice is called twice.
    ListenerID addPreparationInterstitialEvent(InterstitialActionID actionID, PreparationInterstitialEvent preparationEvent);
    ListenerID addPreparationRewardedEvent(RewardedActionID actionID, PreparationRewardedEvent preparationEvent);
    // Removes that listener from the placement's list; an unknown one changes nothing.
    void removePreparationInterstitialEvent(InterstitialActionID actionID, ListenerID listenerID);
    void removePreparationRewardedEvent(RewardedActionID actionID, ListenerID listenerID);
    std::size_t getPreparationRewardedEventCount(RewardedActionID actionID) const;

    // Empty every placement's readiness list (the lists remain), or one placement's.
    void clearPreparationInterstitialEvents();
    void clearPreparationRewardedEvents();
    void clearPreparationInterstitialEvents(InterstitialActionID actionID);
    void clearPreparationRewardedEvents(RewardedActionID actionID);

    // Calls showEvent once with the placement and the outcome; without a started provider at
    // once, with notInitialized. While a handler of the kind is pending, a new request hears
    // notReady at once and the pending one keeps its show's outcome.
    void showInterstitial(InterstitialActionID actionID, const ShowInterstitialEvent& showEvent);
    // The same for a rewarded advertisement.
    void showRewarded(RewardedActionID actionID, const ShowRewardedEvent& showEvent);

    std::size_t getPreparationInterstitialListCount() const { return preparationInterstitialEvents_.size(); }
    std::size_t getPreparationRewardedListCount() const { return preparationRewardedEvents_.size(); }

    // IProviderEvent.
    void onInitializationEnded(bool isSuccessed) override;
    void onPreparationInterstitialEnded(InterstitialActionID actionID) override;
    void onPreparationRewardedEnded(RewardedActionID actionID) override;
    void onShowInterstitialNotReady(InterstitialActionID actionID) override;
    void onShowRewardedNotReady(RewardedActionID actionID) override;
    void onShowInterstitialEnded(InterstitialActionID actionID, ShowResult result) override;
    void onShowRewardedEnded(RewardedActionID actionID, ShowResult result) override;

private:
    template <typename Event>
    using Listeners = std::vector<std::pair<ListenerID, Event>>;

    void notifyRewarded(RewardedActionID actionID, bool isShowReady);
    void notifyInterstitial(InterstitialActionID actionID, bool isShowReady);

    bool isWaitingInitialization_ = false;
    std::unique_ptr<Provider> provider_;
    std::shared_ptr<Providers::IMediationService> mediationService_;
    Providers::AppLovinMax::Settings mediationSettings_;
    // A failed start is dropped once the provider's update has returned, never inside its drain.
    bool isProviderFailed_ = false;
    bool isUpdating_ = false;
    std::map<InterstitialActionID, Listeners<PreparationInterstitialEvent>> preparationInterstitialEvents_;
    std::map<RewardedActionID, Listeners<PreparationRewardedEvent>> preparationRewardedEvents_;
    ShowInterstitialEvent showInterstitialEvent_;
    ShowRewardedEvent showRewardedEvent_;
    ListenerID nextListenerID_ = 1;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
