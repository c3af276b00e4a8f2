#pragma once

#include "data/types/ui/anim/QuakeParameters.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game {

// The game's fixed values. The server base addresses are deployment settings and are read
// from Network::ServerSettings on every call; everything else is fixed at compile time.
class Constants {
public:
    Constants() = delete;

    // Screen and layout.
    static constexpr Engine::Vector2Int referenceScreenSize{1080, 1920};
    static constexpr float fontSizeFactor = 0.72f;
    static constexpr float lettersAreaWidthPercentOffScreen = 0.602f;
    static constexpr float lettersLetterCircleWidthPercentOffArea = 0.19f;
    static constexpr float lettersLetterFontSizePercentOffLetterCircle = 0.65f;
    static constexpr float distanceBetweenBattlePassProgresses = 48.0f;
    static constexpr float offsetYBattlePassFrame = -24.0f;

    // Server and protocol.
    static constexpr int mainProtocolVersion = 1;
    static constexpr int logProtocolVersion = 1;
    static constexpr std::string_view apiPath = "/API/Games/Lumetria";
    static constexpr float defaultNetworkTimeout = 15.0f;
    // The game server's base address (--server); empty when none is set.
    static std::string mainServerAddress();
    // The log server's base address (--log-server); empty when none is set.
    static std::string logServerAddress();
    // Base address followed by apiPath, with no doubled "/"; empty when the base is empty, so
    // an unconfigured server is never mistaken for a relative address.
    static std::string mainAPIRemoteServerAddress();
    static std::string logAPIRemoteServerAddress();

    // Languages and levels.
    static constexpr std::string_view defaultLanguageID = "en";
    static constexpr int lastLevelPoolNumberEn = 8;
    static constexpr int lastLevelPoolNumberRu = 6;
    static constexpr int defaultLevelNumber = 1;
    static constexpr int totalLevelsEnCount = 1676;
    static constexpr int totalLevelsRuCount = 1840;

    // Defaults of a new player.
    static constexpr int defaultCoinsCount = 50;
    static constexpr int defaultHintLightCost = 100;
    static constexpr int defaultHintHammerCost = 200;
    static constexpr int defaultHintZipperCost = 300;
    static constexpr int defaultHintCrosswordWordDescsCost = 300;
    static constexpr int defaultHintAdditionalWordDescsCost = 300;
    static constexpr int defaultHintLightCount = 1;
    static constexpr int defaultHintHammerCount = 1;
    static constexpr int defaultHintZipperCount = 1;
    static constexpr int defaultHintCrosswordWordDescsCount = 1;
    static constexpr int defaultHintAdditionalWordDescsCount = 1;

    // Rewards, cooldowns and timers (coins or experience points; seconds).
    static constexpr int coinsCountForVictory = 15;
    static constexpr int coinsCountForAdditionalWord = 2;
    static constexpr int coinsCountForShare = 10;
    static constexpr int experienceCountForDailyWordLetter = 10;
    static constexpr int coinsCountForDailyWordLetter = 10;
    static constexpr int experienceCountForBackgroundLevel = 20;
    static constexpr int coinsCountForBackgroundLevel = 10;
    static constexpr int gameExperienceCountForCrosswordWordLetter = 5;
    static constexpr int gameExperienceCountForAdditionalWord = 10;
    static constexpr int gameExperienceCountForHint = 10;
    // The n-th crossword word of a series without mistakes adds n x this - this.
    static constexpr int gameExperienceCountForSeries = 10;
    // A series ends this many seconds after its first word.
    static constexpr int gameExperienceTime = 10;
    static constexpr int lightHintForAdvertisingTimeInterval = 3600;
    static constexpr int shopCoinsForAdvertisingTimeInterval = 1800;
    static constexpr int shopCoinsCountForAdvertising = 50;
    static constexpr int acquisitionAdditionalWordsWindowTimerSeconds = 20;
    static constexpr int dailyWordMaxTimeLimit = 86400;
    static constexpr int notificationEnterGameTimer = 600;

    // Star chest.
    static constexpr int chestProgressBarMaxStarsCount = 30;
    static constexpr int chestProgressBarExperienceCountForCompleted = 150;
    static constexpr int chestProgressBarCoinsCountForCompleted = 30;
    static constexpr float chestProgressBarAnimTime = 1.0f;

    // Tournaments and rating.
    static constexpr std::string_view tournamentsDir = "Tournaments";
    // One file a language in tournamentsDir.
    static constexpr std::string_view tournamentEnFilename = "EN.txt";
    static constexpr std::string_view tournamentRuFilename = "RU.txt";
    static constexpr int tournamentStartingLevelNumber = 11;
    static constexpr int tournamentPlayersCount = 50;
    static constexpr int tournamentTopPlayersCount = 10;
    static constexpr int tournamentBotLogicActivatorTimer = 30;
    static constexpr int ratingMaxRegionPlayersCount = 200;
    static constexpr int ratingMaxWorldPlayersCount = 500;

    // Save files, inside saveDir of the persistent data directory.
    static constexpr std::string_view saveDir = "Saved";
    static constexpr std::string_view saveNetworkFilename = "Network.txt";
    static constexpr std::string_view saveLoginFilename = "Login.txt";
    static constexpr std::string_view saveCommonFilename = "Common.txt";
    static constexpr std::string_view saveShopFilename = "ShopProducts.json";
    static constexpr std::string_view saveLevelEnFilename = "LevelEn.txt";
    static constexpr std::string_view saveLevelRuFilename = "LevelRu.txt";
    static constexpr std::string_view saveDailyWordEnFilename = "DailyWordEn.txt";
    static constexpr std::string_view saveDailyWordRuFilename = "DailyWordRu.txt";
    static constexpr std::string_view saveNotificationsFilename = "Notifications.txt";
    // The most bytes a save file or a tournament file may hold; a larger one is damage and is
    // not read. Far above what a game writes: over 24 levels played from the first tournament
    // on, twelve in each language with every hidden word found, the largest files were a
    // tournament file of 5.2 KB (its 49 opponents), Common.txt of 728 bytes, a level file of 403
    // bytes and the journal of a unit at 1.75 KB; a level file with every word, letter, hidden
    // word and description of the largest shipped level open would hold 1.4 KB. The shop
    // document is the server's, a few KB.
    static constexpr std::size_t maxSaveFileSize = 1 << 20;

    // Letter ring feedback.
    // The ring's shake for a word that is not found or already open.
    static constexpr Types::UI::Anim::QuakeParameters quakeParametersWordNotFound{5, 4.0f, 0.05f, 0.375f};
    static constexpr float timeLettersChangeTextColor = 0.1f;
    static constexpr float timeLettersChangeImageColor = 0.1f;
    static constexpr Engine::Color colorLettersNormalLetterText{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color colorLettersSelectedLetterText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color colorLettersJustOpenedLetterText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color colorLettersAlreadyOpenLetterText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color colorLettersNotFoundLetterText{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color colorLettersAlreadyOpenLetterArea{0.898f, 0.5843f, 0.1725f, 1.0f};
    // The already-open colour, fully transparent.
    static constexpr Engine::Color colorLettersNormalLetterArea{0.898f, 0.5843f, 0.1725f, 0.0f};
    static constexpr Engine::Color colorLettersSelectedLetterArea{0.9f, 0.58f, 0.17f, 1.0f};
    static constexpr Engine::Color colorLettersJustOpenedLetterArea{0.5922f, 0.9882f, 0.4941f, 1.0f};
    static constexpr Engine::Color colorLettersNotFoundLetterArea{0.9882f, 0.2784f, 0.2784f, 1.0f};
};

} // namespace Korvalin::Lumetria::Game
