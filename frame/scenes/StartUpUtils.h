#pragma once

#include "engine/core/Async.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::Network::Http::Server::GetData {
class Data;
}

namespace Korvalin::Lumetria::Game::Utils::StartUpUtils {

// The steps of the process start that the loading screen and the compact start-up of the
// other first scenes share. Main thread only; every manager must exist (the boot made them).

// What the player data does with the level.
enum class LevelVariant : std::uint8_t {
    // The server's level progress of the current language (LevelUtils::setLevel).
    setLevel = 0,
    // The level restored from the save stays; the highest level becomes its number.
    keepSavedLevel = 1,
    // The level is left as it is.
    none = 2,
};

// The saved language, or the one the player chose at the start (LanguageUtils::
// getChosenLanguageID), which the Common entity then holds too; the temporary deployment with
// its parameters from "{}", then every save file into the player model. Needs the save files
// loaded. True when the chosen language replaced another saved one, which the Common file
// still holds on disk.
bool applyDataFromSaveManager();

// Writes, as one unit, the progress files (Common, both level and both daily-word files) that
// were missing at the load with the values they got, and the Common file when isLanguageChanged
// (applyDataFromSaveManager's answer), so that a new player's progress and a language chosen at
// the start are on disk from the first moments, however soon the game is closed. A failure is
// logged and the start goes on.
Engine::Async<void> saveMissingProgressFilesAsync(bool isLanguageChanged);

// The language chosen at the start, once the login is done, through the data front, which
// saves it and tells the server. Failures are logged; the start goes on in that language
// either way.
Engine::Async<void> storeChosenLanguageAsync();

// A successful data fetch into the player model: every field of the player table (the audio
// flags through the model, so the audio manager hears them; the stars as the previous stars
// too), the level by variant and the daily word. The reply's language is not taken.
void applyPlayerData(const Network::Http::Server::GetData::Data& data, LevelVariant levelVariant);

// How a first scene other than the loading screen starts the game.
struct CompactVariant {
    bool isLanguageFetch = true;
    LevelVariant levelVariant = LevelVariant::setLevel;
    // Coins 10 and additional words 20 as the last victory's prizes.
    bool isTestPrizes = false;
};

// The compact start-up: save files, login with the default time-out, texts, daily word, the
// player data, the store, advertising, backgrounds and tournaments. No upload, no login count,
// no notifications, no analytics. A failing load ends the task with its exception.
Engine::Async<void> runCompactAsync(CompactVariant variant);

} // namespace Korvalin::Lumetria::Game::Utils::StartUpUtils
