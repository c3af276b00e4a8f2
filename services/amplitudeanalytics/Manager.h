#pragma once

#include "data/MonoSingleton.h"
#include "data/enums/CoinsEarningReason.h"
#include "data/enums/CoinsSpendingReason.h"
#include "data/types/DateTime.h"
#include "services/amplitudeanalytics/Client.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class OptionParser;
}

// The tournaments sit above the services; their type's values are fixed: stars 0,
// crosswordWordLetters 1, additionalWords 2.
namespace Korvalin::Lumetria::Game::Managers::Tournaments {
enum class TournamentType : std::uint8_t;
}

namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics {

// The product analytics client's manager: one operation per event, with the event's name and
// properties fixed here. Until init has run with a client every event is dropped; the desktop
// build installs no client, so there it drops them all.
// The service key is a setting (--analytics-key=KEY or LUMETRIA_ANALYTICS_KEY), never a
// constant of the code, never logged.
class Manager : public MonoSingleton<Manager> {
public:
    static constexpr const char* serviceKeySetting = "analytics-key";
    // The service's endpoint; a build may set LUMETRIA_ANALYTICS_SERVER_URL, empty otherwise.
    static const char* const serverUrl;

    // Adds --analytics-key, which the application's command line then takes.
    static void registerOptions(Engine::OptionParser& parser);
    // "star", "letter" or "hidden".
    static std::string_view tournamentTypeName(Tournaments::TournamentType type);

    void onCreate() override;

    // The client that init starts; none leaves the manager uninitialised.
    void setClient(std::shared_ptr<Client> client) { client_ = std::move(client); }
    bool getHasClient() const { return client_ != nullptr; }
    // Points the client at the endpoint with its logging and session tracking on, starts it with
    // the key and the user id in decimal, then marks the manager initialised.
    void init(int userID);
    bool getIsInitialized() const { return isInitialized_; }

    // "Launch first time", without properties.
    void registered();
    // "Session start": "count".
    void loggedIn(int count);
    // "Session end": "time" in seconds.
    void applicationExited(int time);
    // "Level passed" with its fourteen properties; the meanings flags go as 1 or 0.
    void levelPassed(int levelNumber, const std::string& version, const std::string& languageID, int mistakesCount,
                     int earnedCoinsCount, int earnedStarsCount, int foundHiddenWordsCount, int usedLightHintsCount,
                     int usedHammerHintsCount, int usedZipperHintsCount, bool isUsedCrosswordWordDescsHint,
                     bool isUsedAdditionalWordDescsHint, int usedCrosswordWordDescsAdvertisementCount,
                     int usedAdditionalWordDescsAdvertisementCount);
    // "Shop Open": the scene and the four counters of one showing of the shop.
    void shopClosed(const std::string& sceneName, int adProductTake, int adProductGet, int inAppPurchasePress,
                    int inAppPurchaseGet);
    // "Gold spent": "level", "value", "reason", "tournament" ("on" or "off").
    void coinsSpent(int levelNumber, Enums::CoinsSpendingReason reason, int count, bool isTournamentAvailable);
    // "Gold earned": "value", "reason".
    void coinsEarned(Enums::CoinsEarningReason reason, int count);
    // "In app purchase": "scene", "value", "name"; once per coin item of the bought product.
    void shopProductPurchased(const std::string& sceneName, int coinsCount, const std::string& productName);
    // "Tournament_start": "date", "type", "level", "language".
    void tournamentStarted(int levelNumber, const std::string& languageID, Tournaments::TournamentType tournamentType,
                           const Types::DateTime& beginTime);
    // "Tournament_end": "date", "type", "place", "count", "level", "language".
    void tournamentEnded(int levelNumber, const std::string& languageID, Tournaments::TournamentType tournamentType,
                         const Types::DateTime& endTime, int place, int score);

private:
    void logEvent(const std::string& name, const Client::Properties& properties);

    std::shared_ptr<Client> client_;
    bool isInitialized_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics
