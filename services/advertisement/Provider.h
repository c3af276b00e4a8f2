#pragma once

#include "services/advertisement/IProviderEvent.h"
#include "services/advertisement/InterstitialActionID.h"
#include "services/advertisement/RewardedActionID.h"

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// The adapter to an advertising mediation service as the manager drives it: started once,
// advanced each frame, asked about readiness and told to show. It reports back through the
// manager's IProviderEvent on the main thread. The game ships none yet; a build with the
// service's library installs one, and tests install a scripted one.
class Provider {
public:
    virtual ~Provider() = default;

    void setCallbackInterface(IProviderEvent* callbackInterface) { callbackInterface_ = callbackInterface; }

    virtual void init() = 0;
    virtual void update(float deltaTime) = 0;
    virtual bool getIsShowInterstitialReady(InterstitialActionID actionID) const = 0;
    virtual bool getIsShowRewardedReady(RewardedActionID actionID) const = 0;
    // The outcome comes through onShowInterstitialEnded, at once or in a later frame.
    virtual void showInterstitial(InterstitialActionID actionID) = 0;
    virtual void showRewarded(RewardedActionID actionID) = 0;

protected:
    IProviderEvent* getCallbackInterface() const { return callbackInterface_; }

private:
    IProviderEvent* callbackInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
