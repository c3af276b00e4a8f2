/*
 * Turns game events into named analytics events with typed properties and hands them to the
 * installed client. init passes the settings and the user to the client once; until it has run
 * with a client, the event methods send nothing. Events with properties pass through logEvent,
 * which holds the common check. The event names and property keys are the texts the client
 * receives, so changing one changes the data sent.
 */
#include "services/amplitudeanalytics/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/OptionParser.h"
#include "engine/core/Settings.h"

#ifndef LUMETRIA_ANALYTICS_SERVER_URL
#define LUMETRIA_ANALYTICS_SERVER_URL ""
#endif

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

// Fixed at compile time; a build that defines the macro replaces the default above.
const char* const Manager::serverUrl = LUMETRIA_ANALYTICS_SERVER_URL;

// The check accepts any key that is not empty. init looks the value up under the same
// serviceKeySetting name.
void Manager::registerOptions(Engine::OptionParser& parser) {
    parser.addOption({serviceKeySetting, "KEY", "the product analytics service key (none by default)", "ANALYTICS_KEY",
                      "a service key", [](const std::string& key) { return !key.empty(); }});
}

// Matches on the enum's numbers, so renumbering TournamentType would change the texts sent. An
// unlisted value gives an empty text and the event still goes out.
std::string_view Manager::tournamentTypeName(Tournaments::TournamentType type) {
    switch (static_cast<std::uint8_t>(type)) {
    case 0:
        return "star";
    case 1:
        return "letter";
    case 2:
        return "hidden";
    default:
        return "";
    }
}

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

// Without a client nothing is marked as done, so a later call can still succeed. After that,
// repeats are ignored: init(7) followed by init(8) leaves the client with user "7".
void Manager::init(int userID) {
    if (!client_ || isInitialized_) return;
    const auto& extra = Engine::Settings::get().extra;
    auto key = extra.find(serviceKeySetting);
    client_->setServerUrl(serverUrl);
    client_->setLogging(true);
    client_->trackSessionEvents(true);
    // A setting that was never given is passed on as an empty key rather than stopping the start.
    client_->init(key == extra.end() ? std::string() : key->second, std::to_string(userID));
    isInitialized_ = true;
}

void Manager::logEvent(const std::string& name, const Client::Properties& properties) {
    if (isInitialized_ && client_) client_->logEvent(name, properties);
}

// Repeats the check of logEvent because it calls the client's form without properties directly.
void Manager::registered() {
    if (isInitialized_ && client_) client_->logEvent("Launch first time");
}

void Manager::loggedIn(int count) { logEvent("Session start", {{"count", count}}); }

void Manager::applicationExited(int time) { logEvent("Session end", {{"time", time}}); }

// Many neighbouring parameters are plain int, so swapped arguments still compile; check the order
// at each call.
void Manager::levelPassed(int levelNumber, const std::string& version, const std::string& languageID, int mistakesCount,
                          int earnedCoinsCount, int earnedStarsCount, int foundHiddenWordsCount,
                          int usedLightHintsCount, int usedHammerHintsCount, int usedZipperHintsCount,
                          bool isUsedCrosswordWordDescsHint, bool isUsedAdditionalWordDescsHint,
                          int usedCrosswordWordDescsAdvertisementCount,
                          int usedAdditionalWordDescsAdvertisementCount) {
    // logEvent would drop the event anyway; leaving here avoids building the property list for
    // nothing.
    if (!isInitialized_) return;
    // The hint keys are numbered: 1 is light, 2 is hammer and 3 is zipper. Client::Value has no
    // bool, so the two flags go as the integers 1 and 0.
    logEvent("Level passed", {{"number", levelNumber},
                              {"version", version},
                              {"language", languageID},
                              {"mistakes", mistakesCount},
                              {"gold_earned", earnedCoinsCount},
                              {"stars_earned", earnedStarsCount},
                              {"hid_finded", foundHiddenWordsCount},
                              {"hint1_used", usedLightHintsCount},
                              {"hint2_used", usedHammerHintsCount},
                              {"hint3_used", usedZipperHintsCount},
                              {"cross_hint_used", isUsedCrosswordWordDescsHint ? 1 : 0},
                              {"hid_hint_used", isUsedAdditionalWordDescsHint ? 1 : 0},
                              {"cross_ad_used", usedCrosswordWordDescsAdvertisementCount},
                              {"hid_ad_used", usedAdditionalWordDescsAdvertisementCount}});
}

// The event is sent under the name "Shop Open", so look for that text when matching it to this
// call.
void Manager::shopClosed(const std::string& sceneName, int adProductTake, int adProductGet, int inAppPurchasePress,
                         int inAppPurchaseGet) {
    if (!isInitialized_) return;
    logEvent("Shop Open", {{"scene", sceneName},
                           {"ad_product_take", adProductTake},
                           {"ad_product_get", adProductGet},
                           {"in_app_purchase_press", inAppPurchasePress},
                           {"in_app_purchase_get", inAppPurchaseGet}});
}

// Spending 50 coins on level 12 during a tournament sends level 12, value 50, the reason's text
// and tournament "on". This flag goes as text, unlike the 1 and 0 of levelPassed.
void Manager::coinsSpent(int levelNumber, Enums::CoinsSpendingReason reason, int count, bool isTournamentAvailable) {
    if (!isInitialized_) return;
    logEvent("Gold spent", {{"level", levelNumber},
                            {"value", count},
                            {"reason", std::string(Enums::toString(reason))},
                            {"tournament", std::string(isTournamentAvailable ? "on" : "off")}});
}

// The count goes out unchanged, with no filter for zero.
void Manager::coinsEarned(Enums::CoinsEarningReason reason, int count) {
    if (!isInitialized_) return;
    logEvent("Gold earned", {{"value", count}, {"reason", std::string(Enums::toString(reason))}});
}

// Here "value" is the number of coins, not a price.
void Manager::shopProductPurchased(const std::string& sceneName, int coinsCount, const std::string& productName) {
    if (!isInitialized_) return;
    logEvent("In app purchase", {{"scene", sceneName}, {"value", coinsCount}, {"name", productName}});
}

// beginTime stays a DateTime in the property list and is not turned into text.
void Manager::tournamentStarted(int levelNumber, const std::string& languageID,
                                Tournaments::TournamentType tournamentType, const Types::DateTime& beginTime) {
    if (!isInitialized_) return;
    logEvent("Tournament_start", {{"date", beginTime},
                                  {"type", std::string(tournamentTypeName(tournamentType))},
                                  {"level", levelNumber},
                                  {"language", languageID}});
}

// Shares the "date" key with the start event, but here it holds the end time. The score travels
// under "count", next to the place.
void Manager::tournamentEnded(int levelNumber, const std::string& languageID, Tournaments::TournamentType tournamentType,
                              const Types::DateTime& endTime, int place, int score) {
    if (!isInitialized_) return;
    logEvent("Tournament_end", {{"date", endTime},
                                {"type", std::string(tournamentTypeName(tournamentType))},
                                {"place", place},
                                {"count", score},
                                {"level", levelNumber},
                                {"language", languageID}});
}

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
