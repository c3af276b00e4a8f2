#pragma once

#include "data/MonoSingleton.h"
#include "services/advertisement/InterstitialActionID.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"

#include <functional>
#include <map>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// The one service through which screens ask for advertisements, by placement. This first form
// has no advertising provider yet: it stays not started, so every show request is answered at
// once with notInitialized and no readiness listener is ever called.
class Manager : public MonoSingleton<Manager> {
public:
    using PreparationInterstitialEvent = std::function<void(InterstitialActionID actionID, bool isShowReady)>;
    using PreparationRewardedEvent = std::function<void(RewardedActionID actionID, bool isShowReady)>;
    using ShowInterstitialEvent = std::function<void(InterstitialActionID actionID, ShowResult result)>;
    using ShowRewardedEvent = std::function<void(RewardedActionID actionID, ShowResult result)>;

    // Registers the instance, keeps the object across scenes, and makes one empty readiness
    // listener list per placement.
    void onCreate() override;

    // Starts advertising for the deployment; without a provider the manager stays not started.
    void init();
    // Not waiting for a provider and a provider exists.
    bool getIsInitialized() const { return false; }

    // False while no provider is started: nothing is ever loaded.
    bool getIsShowInterstitialReady(InterstitialActionID actionID) const;
    bool getIsShowRewardedReady(RewardedActionID actionID) const;

    // Appends a readiness listener to the placement's list, kept until the next scene change.
    void addPreparationRewardedEvent(RewardedActionID actionID, PreparationRewardedEvent preparationEvent);
    std::size_t getPreparationRewardedEventCount(RewardedActionID actionID) const;

    // Empty every placement's readiness list; the lists remain.
    void clearPreparationInterstitialEvents();
    void clearPreparationRewardedEvents();

    // Calls showEvent once with the placement and the outcome; without a started provider at
    // once, with notInitialized.
    void showInterstitial(InterstitialActionID actionID, const ShowInterstitialEvent& showEvent);
    // The same for a rewarded advertisement.
    void showRewarded(RewardedActionID actionID, const ShowRewardedEvent& showEvent);

    std::size_t getPreparationInterstitialListCount() const { return preparationInterstitialEvents_.size(); }
    std::size_t getPreparationRewardedListCount() const { return preparationRewardedEvents_.size(); }

private:
    std::map<InterstitialActionID, std::vector<PreparationInterstitialEvent>> preparationInterstitialEvents_;
    std::map<RewardedActionID, std::vector<PreparationRewardedEvent>> preparationRewardedEvents_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
