#pragma once

#include <string_view>

namespace Korvalin::Lumetria::Game::Constants {

// The game's fixed values that the save files and the player model use.

inline constexpr std::string_view defaultLanguageID = "en";
inline constexpr int lastLevelPoolNumberEn = 8;
inline constexpr int lastLevelPoolNumberRu = 6;
inline constexpr int defaultLevelNumber = 1;

inline constexpr int defaultCoinsCount = 50;
inline constexpr int defaultHintLightCost = 100;
inline constexpr int defaultHintHammerCost = 200;
inline constexpr int defaultHintZipperCost = 300;
inline constexpr int defaultHintCrosswordWordDescsCost = 300;
inline constexpr int defaultHintAdditionalWordDescsCost = 300;
inline constexpr int defaultHintLightCount = 1;
inline constexpr int defaultHintHammerCount = 1;
inline constexpr int defaultHintZipperCount = 1;
inline constexpr int defaultHintCrosswordWordDescsCount = 1;
inline constexpr int defaultHintAdditionalWordDescsCount = 1;

inline constexpr std::string_view saveDir = "Saved";
inline constexpr std::string_view saveNetworkFilename = "Network.txt";
inline constexpr std::string_view saveLoginFilename = "Login.txt";
inline constexpr std::string_view saveCommonFilename = "Common.txt";
inline constexpr std::string_view saveShopFilename = "ShopProducts.json";
inline constexpr std::string_view saveLevelEnFilename = "LevelEn.txt";
inline constexpr std::string_view saveLevelRuFilename = "LevelRu.txt";
inline constexpr std::string_view saveDailyWordEnFilename = "DailyWordEn.txt";
inline constexpr std::string_view saveDailyWordRuFilename = "DailyWordRu.txt";
inline constexpr std::string_view saveNotificationsFilename = "Notifications.txt";

} // namespace Korvalin::Lumetria::Game::Constants
