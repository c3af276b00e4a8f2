/*
 * Joins the persistent data directory of the engine settings, the save folder's name and a file
 * name constant into the path of each save file. The folder is worked out anew at each call, so a
 * path follows the current settings, and asking for one neither creates the folder nor looks for
 * the file.
 */
#include "data/save/FileUtils.h"

#include "data/Constants.h"
#include "engine/core/Settings.h"

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

std::filesystem::path inDir(std::string_view fileName) { return FileUtils::getFullDir() / fileName; }

} // namespace

std::filesystem::path FileUtils::getFullDir() { return getFullDir(Engine::Settings::get().persistentDataPath); }

std::filesystem::path FileUtils::getFullDir(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / Constants::saveDir;
}

std::filesystem::path FileUtils::getFullNetworkFileName() { return inDir(Constants::saveNetworkFilename); }
std::filesystem::path FileUtils::getFullLoginFileName() { return inDir(Constants::saveLoginFilename); }
std::filesystem::path FileUtils::getFullCommonFileName() { return inDir(Constants::saveCommonFilename); }
std::filesystem::path FileUtils::getFullShopFileName() { return inDir(Constants::saveShopFilename); }
std::filesystem::path FileUtils::getFullLevelEnFileName() { return inDir(Constants::saveLevelEnFilename); }
std::filesystem::path FileUtils::getFullLevelRuFileName() { return inDir(Constants::saveLevelRuFilename); }
std::filesystem::path FileUtils::getFullDailyWordEnFileName() { return inDir(Constants::saveDailyWordEnFilename); }
std::filesystem::path FileUtils::getFullDailyWordRuFileName() { return inDir(Constants::saveDailyWordRuFilename); }
std::filesystem::path FileUtils::getFullNotificationsFileName() { return inDir(Constants::saveNotificationsFilename); }

std::filesystem::path FileUtils::getSetAsideFileName(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the last name without a separator, where /= would add a new component:
    // "Journal.txt" becomes "Journal.txt.bad" in the same folder, so a rename to it stays within
    // one directory.
    aside += ".bad";
    return aside;
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
