#pragma once

#include "data/MonoSingleton.h"
#include "services/firebaseanalytics/Client.h"

#include <memory>
#include <string>

#include <cstdint>
#include <functional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {

// The event analytics client's manager. The game ships no client yet: without one the
// readiness check it starts in `init` reports "not ready" in a later frame, and every event is
// dropped, as events of a client that is not ready are.
class Manager : public MonoSingleton<Manager> {
public:
    using InitEvent = std::function<void(bool isSuccessed)>;

    void onCreate() override;
    void onUpdate(float deltaTime) override;

    // The client that init checks; none is never ready.
    void setClient(std::shared_ptr<Client> client) { client_ = std::move(client); }
    // initEvent is called once, on the main thread, in a frame after this call.
    void init(int userID, InitEvent initEvent);
    bool getIsReady() const { return isReady_; }

    // "first_session_start" when ready.
    void registered();
    // "session_start" when ready.
    void loggedIn();
    // "bg_{n}_open" when ready; nothing is queued before that.
    void backgroundOpened(int globalBackgroundNumber);
    // "level_{languageID}_{levelNumber}_passed", or "level_{languageID}_fake_passed" once all
    // levels were passed, when ready.
    void levelPassed(const std::string& languageID, int levelNumber, bool isAllLevelsPassed);
    // "level_currency_get" when ready.
    void levelCoinsReceived();
    // "cross_meaning_usage" and "hidden_meaning_usage" when ready: a dictionary tab's meanings
    // opened together, for coins or a meaning hint.
    void crosswordWordDescsOpened();
    void additionalWordDescsOpened();
    // "cros_meaning_ad_usage" and "hid_meaning_ad_usage" when ready: one meaning opened by a
    // rewarded advertisement.
    void crosswordWordDescriptionAdvertisementWatched();
    void additionalWordDescriptionAdvertisementWatched();
    // "hidden_buy_usage" when ready: the end-of-level offer sold the unfound hidden words.
    void additionalWordsBought();
    // "afterwin_ad_usage" when ready: the victory scene heard its interstitial's outcome.
    void victoryAdvertisementWatched();
    // "hid_prize_ad_usage" when ready: a hidden-words chest's gift screen closed.
    void additionalWordGiftReceived();
    // "hint1_usage", "hint2_usage", "hint3_usage" when ready: a light, hammer or zipper hint used.
    void lightHintUsed();
    void hammerHintUsed();
    void zipperHintUsed();
    // "hint_ad_usage" when ready: a rewarded advertisement paid a light hint.
    void lightHintAdvertisementWatched();

private:
    void logEvent(const std::string& name);

    std::shared_ptr<Client> client_;
    InitEvent pendingInitEvent_;
    std::uint64_t initFrame_ = 0;
    bool isInitPending_ = false;
    bool isReady_ = false;
    int userID_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
