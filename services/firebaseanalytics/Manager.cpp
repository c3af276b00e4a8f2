/*
 * Starts the analytics client and sends it named game events once that start has succeeded. init
 * asks the client for its check, onDependenciesChecked configures the client, and
 * endInitialization records the outcome, which onUpdate later hands to the init callback on the
 * main thread. The event methods read the atomic isInitialized_ and drop what arrives while it is
 * false, without queueing it. setClient has to come before init, because init works with the
 * client it finds at that moment.
 */
#include "services/firebaseanalytics/Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics {
namespace {

// Without a world the count is 0, so initFrame_ still becomes 1 and its nonzero value can mark
// that init has run.
std::uint64_t currentFrame() {
    const auto* world = Engine::World::current();
    return world ? world->getFrameCount() : 0;
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    // The check's continuation holds a plain pointer to this manager, so the object has to outlast
    // a scene change.
    object()->setKeepAcrossScenes();
}

void Manager::init(int userID, InitEvent initEvent) {
    // initFrame_ is not cleared after the report, so a start that failed is not repeated by a
    // later call either.
    if (isWaitInitialization_ || initFrame_ != 0 || isInitialized_.load(std::memory_order_acquire)) return;
    initEvent_ = std::move(initEvent);
    isWaitInitialization_ = true;
    // Called in frame 120, this stores 121: onUpdate returns early in frame 120 and can report
    // from frame 121 on, even if the check ended at once.
    initFrame_ = currentFrame() + 1;
    if (!client_) {
        endInitialization(false);
        return;
    }
    // The continuation's own reference keeps this client alive for the check, even if setClient
    // replaces client_ meanwhile.
    std::shared_ptr<Client> client = client_;
    client->checkAndFixDependenciesAsync([this, client, userID](Client::DependencyStatus status) {
        onDependenciesChecked(*client, userID, status);
    });
}

// On the client's thread.
void Manager::onDependenciesChecked(Client& client, int userID, Client::DependencyStatus status) {
    if (status != Client::DependencyStatus::available) {
        endInitialization(false);
        return;
    }
    // The client is configured before endInitialization(true), whose release store lets events
    // through; in the other order an event could go out before the user id was set.
    client.setAnalyticsCollectionEnabled(true);
    client.setUserId(std::to_string(userID));
    client.setSessionTimeoutDuration(sessionTimeout);
    endInitialization(true);
}

// Both values change under one lock, so onUpdate cannot see that the check has ended without also
// seeing its result.
void Manager::endInitialization(bool isInitialized) {
    std::lock_guard lock(initializationSync_);
    isInitialized_.store(isInitialized, std::memory_order_release);
    isInitializationEnded_ = true;
}

void Manager::onUpdate(float deltaTime) {
    (void)deltaTime;
    if (!isWaitInitialization_ || currentFrame() < initFrame_) return;
    std::lock_guard lock(initializationSync_);
    if (!isInitializationEnded_) return;
    isWaitInitialization_ = false;
    const bool isInitialized = isInitialized_.load(std::memory_order_acquire);
    // No client is the desktop build's normal case, announced once at start; not an error.
    if (!isInitialized && client_) {
        Engine::Log::error("Managers::FirebaseAnalytics::Manager: could not resolve all of the analytics client's "
                           "dependencies");
    }
    InitEvent initEvent = std::move(initEvent_);
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly.
    initEvent_ = nullptr;
    if (initEvent) initEvent(isInitialized);
}

// A string literal picks this overload, and the std::string the client wants is built only after
// the check, so a dropped event costs no allocation.
void Manager::logEvent(const char* name) {
    if (isInitialized_.load(std::memory_order_acquire) && client_) client_->logEvent(name);
}

void Manager::logEvent(const std::string& name) {
    if (isInitialized_.load(std::memory_order_acquire) && client_) client_->logEvent(name);
}

// Language "en" and level 12 give "level_en_12_passed"; with isAllLevelsPassed the number is
// ignored. The early return saves building a name that logEvent would drop.
void Manager::levelPassed(const std::string& languageID, int levelNumber, bool isAllLevelsPassed) {
    if (!isInitialized_.load(std::memory_order_acquire)) return;
    if (isAllLevelsPassed) logEvent("level_" + languageID + "_fake_passed");
    else logEvent("level_" + languageID + "_" + std::to_string(levelNumber) + "_passed");
}

void Manager::backgroundOpened(int globalBackgroundNumber) {
    if (!isInitialized_.load(std::memory_order_acquire)) return;
    logEvent("bg_" + std::to_string(globalBackgroundNumber) + "_open");
}

void Manager::followBackgrounds(Backgrounds::Manager& backgrounds) {
    backgrounds.getBackgroundOpenedSignal().subscribe(*this, [this](int number) { backgroundOpened(number); });
}

// The fixed names from here on rely on logEvent's own check and need none themselves.
void Manager::registered() { logEvent("first_session_start"); }
void Manager::loggedIn() { logEvent("session_start"); }
void Manager::lightHintUsed() { logEvent("hint1_usage"); }
void Manager::hammerHintUsed() { logEvent("hint2_usage"); }
void Manager::zipperHintUsed() { logEvent("hint3_usage"); }
void Manager::crosswordWordDescsOpened() { logEvent("cross_meaning_usage"); }
void Manager::additionalWordDescsOpened() { logEvent("hidden_meaning_usage"); }
void Manager::additionalWordsBought() { logEvent("hidden_buy_usage"); }
void Manager::shopProductPurchased() { logEvent("in_app_purchase"); }
void Manager::lightHintAdvertisementWatched() { logEvent("hint_ad_usage"); }
void Manager::crosswordWordDescriptionAdvertisementWatched() { logEvent("cros_meaning_ad_usage"); }
void Manager::additionalWordDescriptionAdvertisementWatched() { logEvent("hid_meaning_ad_usage"); }
void Manager::victoryAdvertisementWatched() { logEvent("afterwin_ad_usage"); }
void Manager::additionalWordGiftReceived() { logEvent("hid_prize_ad_usage"); }
void Manager::dailyWordGiftReceived() { logEvent("daily_prize_ad_usage"); }
void Manager::starChestGiftReceived() { logEvent("chest_prize_ad_usage"); }
void Manager::backgroundGiftReceived() { logEvent("bg_prize_ad_usage"); }
void Manager::levelCoinsReceived() { logEvent("level_currency_get"); }
void Manager::starChestCoinsReceived() { logEvent("chest_currency_get"); }
void Manager::dailyWordCoinsReceived() { logEvent("daily_currency_get"); }
void Manager::backgroundCoinsReceived() { logEvent("bg_currency_get"); }

} // namespace Korvalin::Lumetria::Game::Managers::FirebaseAnalytics
