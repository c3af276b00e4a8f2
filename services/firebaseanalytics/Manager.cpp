#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {
namespace {

std::uint64_t currentFrame() {
    const auto* world = Engine::World::current();
    return world ? world->getFrameCount() : 0;
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

void Manager::init(int userID, InitEvent initEvent) {
    userID_ = userID;
    pendingInitEvent_ = std::move(initEvent);
    initFrame_ = currentFrame();
    isInitPending_ = true;
}

void Manager::onUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isInitPending_ || currentFrame() <= initFrame_) return;
    isInitPending_ = false;
    // Without a client the readiness check can only fail.
    isReady_ = client_ && client_->checkIsReady(userID_);
    InitEvent initEvent = std::move(pendingInitEvent_);
    pendingInitEvent_ = nullptr;
    if (initEvent) initEvent(isReady_);
}

// Events of a client that is not ready are dropped, nothing queued.
void Manager::logEvent(const std::string& name) {
    if (isReady_ && client_) client_->logEvent(name);
}

void Manager::registered() { logEvent("first_session_start"); }

void Manager::loggedIn() { logEvent("session_start"); }

void Manager::backgroundOpened(int globalBackgroundNumber) {
    logEvent("bg_" + std::to_string(globalBackgroundNumber) + "_open");
}

void Manager::levelPassed(const std::string& languageID, int levelNumber, bool isAllLevelsPassed) {
    (void)languageID, (void)levelNumber, (void)isAllLevelsPassed;
}

void Manager::levelCoinsReceived() { logEvent("level_currency_get"); }

void Manager::crosswordWordDescsOpened() { logEvent("cross_meaning_usage"); }

void Manager::additionalWordDescsOpened() { logEvent("hidden_meaning_usage"); }

void Manager::crosswordWordDescriptionAdvertisementWatched() { logEvent("cros_meaning_ad_usage"); }

void Manager::additionalWordDescriptionAdvertisementWatched() { logEvent("hid_meaning_ad_usage"); }

void Manager::additionalWordsBought() { logEvent("hidden_buy_usage"); }

void Manager::victoryAdvertisementWatched() { logEvent("afterwin_ad_usage"); }

void Manager::additionalWordGiftReceived() { logEvent("hid_prize_ad_usage"); }
void Manager::lightHintUsed() { logEvent("hint1_usage"); }

void Manager::hammerHintUsed() { logEvent("hint2_usage"); }

void Manager::zipperHintUsed() { logEvent("hint3_usage"); }

void Manager::lightHintAdvertisementWatched() { logEvent("hint_ad_usage"); }

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
