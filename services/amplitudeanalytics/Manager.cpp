#include "services/amplitudeanalytics/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/OptionParser.h"
#include "engine/core/Settings.h"

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

void Manager::registerOptions(Engine::OptionParser& parser) {
    parser.addOption({serviceKeySetting, "KEY", "the product analytics service key", "LUMETRIA_ANALYTICS_KEY",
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
    (void)levelNumber, (void)version, (void)languageID, (void)mistakesCount, (void)earnedCoinsCount;
    (void)earnedStarsCount, (void)foundHiddenWordsCount, (void)usedLightHintsCount, (void)usedHammerHintsCount;
    (void)usedZipperHintsCount, (void)isUsedCrosswordWordDescsHint, (void)isUsedAdditionalWordDescsHint;
    (void)usedCrosswordWordDescsAdvertisementCount, (void)usedAdditionalWordDescsAdvertisementCount;
}

void Manager::coinsEarned(Enums::CoinsEarningReason reason, int count) { (void)reason, (void)count; }

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
