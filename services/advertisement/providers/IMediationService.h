#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers {

// An advertising mediation service as AppLovinMax drives it. No network serves a desktop game:
// a build with a service installs an adapter, and tests install a scripted one. Calls come on
// the main thread; the listener may be called on any thread, later or inside the call.
class IMediationService {
public:
    // Every callback names the unit it is about.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void onSdkInitialized() = 0;
        virtual void onInterstitialLoaded(const std::string& unitID) = 0;
        virtual void onInterstitialLoadFailed(const std::string& unitID) = 0;
        virtual void onInterstitialDisplayFailed(const std::string& unitID) = 0;
        virtual void onInterstitialHidden(const std::string& unitID) = 0;
        virtual void onRewardedLoaded(const std::string& unitID) = 0;
        virtual void onRewardedLoadFailed(const std::string& unitID) = 0;
        virtual void onRewardedDisplayFailed(const std::string& unitID) = 0;
        virtual void onRewardReceived(const std::string& unitID) = 0;
        virtual void onRewardedHidden(const std::string& unitID) = 0;
    };

    virtual ~IMediationService() = default;

    // The receiver of every callback. Setting none returns once no callback is running, so its
    // owner may go.
    virtual void setListener(IListener* listener) = 0;
    virtual void setSdkKey(const std::string& key) = 0;
    // Ends in onSdkInitialized, or never.
    virtual void initialize() = 0;
    virtual void loadInterstitial(const std::string& unitID) = 0;
    virtual void loadRewarded(const std::string& unitID) = 0;
    virtual bool isInterstitialReady(const std::string& unitID) = 0;
    virtual bool isRewardedReady(const std::string& unitID) = 0;
    virtual void showInterstitial(const std::string& unitID) = 0;
    virtual void showRewarded(const std::string& unitID) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers
