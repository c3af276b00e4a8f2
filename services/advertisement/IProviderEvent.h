#pragma once

#include "services/advertisement/InterstitialActionID.h"
#include "services/advertisement/RewardedActionID.h"
#include "services/advertisement/ShowResult.h"

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// What the advertising provider reports to the manager, always on the main thread.
class IProviderEvent {
public:
    virtual ~IProviderEvent() = default;
    virtual void onInitializationEnded(bool isSuccessed) = 0;
    // A placement's advertisement became ready.
    virtual void onPreparationInterstitialEnded(InterstitialActionID actionID) = 0;
    virtual void onPreparationRewardedEnded(RewardedActionID actionID) = 0;
    // A placement's ready advertisement was taken for a show.
    virtual void onShowInterstitialNotReady(InterstitialActionID actionID) = 0;
    virtual void onShowRewardedNotReady(RewardedActionID actionID) = 0;
    // A show ended, or could not start.
    virtual void onShowInterstitialEnded(InterstitialActionID actionID, ShowResult result) = 0;
    virtual void onShowRewardedEnded(RewardedActionID actionID, ShowResult result) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
