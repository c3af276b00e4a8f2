#pragma once

#include "data/MonoSingleton.h"
#include "data/enums/CoinsEarningReason.h"
#include "data/enums/CoinsSpendingReason.h"
#include "services/amplitudeanalytics/Client.h"

#include <memory>

namespace Engine {
class OptionParser;
}

#include <string>

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

// The product analytics client's manager. The game ships no client yet: without one the
// manager never becomes initialised and every event is dropped, as events of an uninitialised
// manager are.
// The service key is a setting (--analytics-key=KEY or LUMETRIA_ANALYTICS_KEY), never a
// constant of the code.
class Manager : public MonoSingleton<Manager> {
public:
    static constexpr const char* serviceKeySetting = "analytics-key";

    // Adds --analytics-key, which the application's command line then takes.
    static void registerOptions(Engine::OptionParser& parser);

    void onCreate() override;

    // The client that init starts; none leaves the manager uninitialised.
    void setClient(std::shared_ptr<Client> client) { client_ = std::move(client); }
    // Starts the client with the service key and the user id in decimal and marks the manager
    // initialised; without a client the manager stays uninitialised.
    void init(int userID);
    bool getIsInitialized() const { return isInitialized_; }

    // "Launch first time" when initialised.
    void registered();
    // "Session start" with "count" when initialised.
    void loggedIn(int count);
    // "Session end" with "time" in seconds when initialised.
    void applicationExited(int time);
    // "Level passed" with its fourteen properties when initialised.
    void levelPassed(int levelNumber, const std::string& version, const std::string& languageID, int mistakesCount,
                     int earnedCoinsCount, int earnedStarsCount, int foundHiddenWordsCount, int usedLightHintsCount,
                     int usedHammerHintsCount, int usedZipperHintsCount, bool isUsedCrosswordWordDescsHint,
                     bool isUsedAdditionalWordDescsHint, int usedCrosswordWordDescsAdvertisementCount,
                     int usedAdditionalWordDescsAdvertisementCount);
    // "Gold earned" with "value" and "reason" when initialised.
    void coinsEarned(Enums::CoinsEarningReason reason, int count);
    // "Gold spent" with "level", "value", "reason" and "tournament" ("on" or "off") when initialised.
    void coinsSpent(int levelNumber, Enums::CoinsSpendingReason reason, int count, bool isTournamentAvailable);

private:
    void logEvent(const std::string& name, const Client::Properties& properties);

    std::shared_ptr<Client> client_;
    bool isInitialized_ = false;
    std::string userID_;
    std::string serviceKey_;
};

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
