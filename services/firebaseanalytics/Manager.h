#pragma once

#include "data/MonoSingleton.h"
#include "data/backgrounds/Manager.h"
#include "services/firebaseanalytics/Client.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {

// The event analytics client's manager. Its start-up check ends on the client's own thread;
// the outcome crosses to the main thread through two flags under initializationSync_ and is
// reported once, from the first frame after. Every event is dropped until the check succeeded;
// the desktop build installs no client, so there the start-up answers false and all are dropped.
// The check's continuation holds the manager, which lives until the process ends.
class Manager : public MonoSingleton<Manager> {
public:
    using InitEvent = std::function<void(bool isSuccessed)>;

    static constexpr std::chrono::minutes sessionTimeout{30};

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    // The client that init checks; none answers false.
    void setClient(std::shared_ptr<Client> client) { client_ = std::move(client); }
    bool getHasClient() const { return client_ != nullptr; }
    // Asks the client's check and returns; initEvent runs once, on the main thread, inside the
    // lock, so it must not wait on the client. A second init is ignored.
    void init(int userID, InitEvent initEvent);
    bool getIsWaitInitialization() const { return isWaitInitialization_; }
    bool getIsInitialized() const { return isInitialized_.load(std::memory_order_acquire); }

    // "level_{languageID}_{levelNumber}_passed", or "level_{languageID}_fake_passed" once all
    // levels were passed.
    void levelPassed(const std::string& languageID, int levelNumber, bool isAllLevelsPassed);
    // "bg_{n}_open".
    void backgroundOpened(int globalBackgroundNumber);
    // From now on every background the catalogue opens is reported; the following ends with
    // this manager.
    void followBackgrounds(Backgrounds::Manager& backgrounds);
    // "first_session_start".
    void registered();
    // "session_start".
    void loggedIn();
    // "hint1_usage", "hint2_usage", "hint3_usage".
    void lightHintUsed();
    void hammerHintUsed();
    void zipperHintUsed();
    // "cross_meaning_usage" and "hidden_meaning_usage": a dictionary tab's meanings opened.
    void crosswordWordDescsOpened();
    void additionalWordDescsOpened();
    // "hidden_buy_usage".
    void additionalWordsBought();
    // "in_app_purchase": once per successful store payment.
    void shopProductPurchased();
    // "hint_ad_usage".
    void lightHintAdvertisementWatched();
    // "cros_meaning_ad_usage" and "hid_meaning_ad_usage".
    void crosswordWordDescriptionAdvertisementWatched();
    void additionalWordDescriptionAdvertisementWatched();
    // "afterwin_ad_usage", whatever the interstitial's outcome.
    void victoryAdvertisementWatched();
    // "hid_prize_ad_usage", "daily_prize_ad_usage", "chest_prize_ad_usage", "bg_prize_ad_usage":
    // a gift screen closed.
    void additionalWordGiftReceived();
    void dailyWordGiftReceived();
    void starChestGiftReceived();
    void backgroundGiftReceived();
    // "level_currency_get", "chest_currency_get", "daily_currency_get", "bg_currency_get".
    void levelCoinsReceived();
    void starChestCoinsReceived();
    void dailyWordCoinsReceived();
    void backgroundCoinsReceived();

private:
    void onDependenciesChecked(Client& client, int userID, Client::DependencyStatus status);
    void endInitialization(bool isInitialized);
    void logEvent(const char* name);
    void logEvent(const std::string& name);

    bool isWaitInitialization_ = false;
    std::mutex initializationSync_;
    bool isInitializationEnded_ = false;
    // Written by the check's thread under the lock; the event operations read it unlocked.
    std::atomic<bool> isInitialized_ = false;
    InitEvent initEvent_;

    std::shared_ptr<Client> client_;
    // A check that ends within init's own frame is still reported in the next one.
    std::uint64_t initFrame_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
