#pragma once

#include "services/advertisement/Provider.h"
#include "services/advertisement/providers/IMediationService.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers {

// The provider over a mediation service with one interstitial and one rewarded unit: every
// placement of a kind shares its unit. Loads at once, retries a failed load after 15 seconds,
// and waits neither before nor after a show. It never reports a failed start.
class AppLovinMax final : public Provider, private IMediationService::IListener {
public:
    // The service's key and unit ids for the product: build settings, never logged.
    struct Settings {
        std::string key;
        std::string interstitialUnitID;
        std::string rewardedUnitID;

        static Settings fromBuild();
        // Two distinct unit ids, or the callbacks could not be told apart.
        bool getIsComplete() const;
    };

    AppLovinMax(std::shared_ptr<IMediationService> service, Settings settings);
    ~AppLovinMax() override;
    AppLovinMax(const AppLovinMax&) = delete;
    AppLovinMax& operator=(const AppLovinMax&) = delete;

    void init() override;

    int getInitInterstitialTime() const override { return 0; }
    int getPreparationInterstitialRepeatTime() const override { return 15; }
    int getPreShowInterstitialTime() const override { return 0; }
    int getPostShowInterstitialTime() const override { return 0; }
    int getInitRewardedTime() const override { return 0; }
    int getPreparationRewardedRepeatTime() const override { return 15; }
    int getPreShowRewardedTime() const override { return 0; }
    int getPostShowRewardedTime() const override { return 0; }

protected:
    void preparationInterstitial(const std::string& unitID) override;
    void preparationRewarded(const std::string& unitID) override;
    void showInterstitial(const std::string& unitID) override;
    void showRewarded(const std::string& unitID) override;

private:
    void onSdkInitialized() override;
    void onInterstitialLoaded(const std::string& unitID) override;
    void onInterstitialLoadFailed(const std::string& unitID) override;
    void onInterstitialDisplayFailed(const std::string& unitID) override;
    void onInterstitialHidden(const std::string& unitID) override;
    void onRewardedLoaded(const std::string& unitID) override;
    void onRewardedLoadFailed(const std::string& unitID) override;
    void onRewardedDisplayFailed(const std::string& unitID) override;
    void onRewardReceived(const std::string& unitID) override;
    void onRewardedHidden(const std::string& unitID) override;

    std::atomic<bool>* findReceivedReward(const std::string& unitID);

    std::shared_ptr<IMediationService> service_;
    Settings settings_;
    // Advertisement callbacks count only once the service has started.
    std::atomic<bool> isRegistered_{false};
    // Written by the main thread when a show starts and by the service's threads during it.
    std::map<std::string, std::atomic<bool>> receivedRewards_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement::Providers
