#include "services/amplitudeanalytics/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/OptionParser.h"
#include "engine/core/Settings.h"

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

void Manager::registerOptions(Engine::OptionParser& parser) {
    parser.addOption({serviceKeySetting, "KEY", "the product analytics service key", "ANALYTICS_KEY",
                      "a service key", [](const std::string& key) { return !key.empty(); }});
}

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
}

void Manager::init(int userID) {
    userID_ = std::to_string(userID);
    const auto& extra = Engine::Settings::get().extra;
    auto key = extra.find(serviceKeySetting);
    serviceKey_ = key == extra.end() ? std::string() : key->second;
    if (!client_) return;
    client_->start(serviceKey_, userID_);
    isInitialized_ = true;
}

// An uninitialised manager drops its events.
void Manager::logEvent(const std::string& name, const Client::Properties& properties) {
    if (isInitialized_ && client_) client_->logEvent(name, properties);
}

void Manager::registered() { logEvent("Launch first time", {}); }

void Manager::loggedIn(int count) { logEvent("Session start", {{"count", std::to_string(count)}}); }

void Manager::applicationExited(int time) { logEvent("Session end", {{"time", std::to_string(time)}}); }

void Manager::levelPassed(int levelNumber, const std::string& version, const std::string& languageID, int mistakesCount,
                          int earnedCoinsCount, int earnedStarsCount, int foundHiddenWordsCount,
                          int usedLightHintsCount, int usedHammerHintsCount, int usedZipperHintsCount,
                          bool isUsedCrosswordWordDescsHint, bool isUsedAdditionalWordDescsHint,
                          int usedCrosswordWordDescsAdvertisementCount,
                          int usedAdditionalWordDescsAdvertisementCount) {
    // The two meanings flags go as the integers 1 or 0, as the service's reports expect.
    logEvent("Level passed", {{"number", std::to_string(levelNumber)},
                              {"version", version},
                              {"language", languageID},
                              {"mistakes", std::to_string(mistakesCount)},
                              {"gold_earned", std::to_string(earnedCoinsCount)},
                              {"stars_earned", std::to_string(earnedStarsCount)},
                              {"hid_finded", std::to_string(foundHiddenWordsCount)},
                              {"hint1_used", std::to_string(usedLightHintsCount)},
                              {"hint2_used", std::to_string(usedHammerHintsCount)},
                              {"hint3_used", std::to_string(usedZipperHintsCount)},
                              {"cross_hint_used", isUsedCrosswordWordDescsHint ? "1" : "0"},
                              {"hid_hint_used", isUsedAdditionalWordDescsHint ? "1" : "0"},
                              {"cross_ad_used", std::to_string(usedCrosswordWordDescsAdvertisementCount)},
                              {"hid_ad_used", std::to_string(usedAdditionalWordDescsAdvertisementCount)}});
}

void Manager::coinsEarned(Enums::CoinsEarningReason reason, int count) {
    logEvent("Gold earned", {{"value", std::to_string(count)}, {"reason", std::string(Enums::toString(reason))}});
}

void Manager::shopClosed(const std::string& sceneName, int adProductTake, int adProductGet, int inAppPurchasePress,
                         int inAppPurchaseGet) {
    logEvent("Shop Open", {{"scene", sceneName},
                           {"ad_product_take", std::to_string(adProductTake)},
                           {"ad_product_get", std::to_string(adProductGet)},
                           {"in_app_purchase_press", std::to_string(inAppPurchasePress)},
                           {"in_app_purchase_get", std::to_string(inAppPurchaseGet)}});
}

void Manager::coinsSpent(int levelNumber, Enums::CoinsSpendingReason reason, int count, bool isTournamentAvailable) {
    logEvent("Gold spent", {{"level", std::to_string(levelNumber)},
                            {"value", std::to_string(count)},
                            {"reason", std::string(Enums::toString(reason))},
                            {"tournament", isTournamentAvailable ? "on" : "off"}});
}

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
