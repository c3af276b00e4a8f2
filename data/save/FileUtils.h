#pragma once

#include <filesystem>

namespace Korvalin::Lumetria::Game::Managers::Save {

// Where the save files live: the folder "Saved" of the persistent data directory.
class FileUtils {
public:
    static std::filesystem::path getFullDir();
    // The same folder under another persistent data directory.
    static std::filesystem::path getFullDir(const std::filesystem::path& persistentDataPath);
    static std::filesystem::path getFullNetworkFileName();
    static std::filesystem::path getFullLoginFileName();
    static std::filesystem::path getFullCommonFileName();
    static std::filesystem::path getFullShopFileName();
    static std::filesystem::path getFullLevelEnFileName();
    static std::filesystem::path getFullLevelRuFileName();
    static std::filesystem::path getFullDailyWordEnFileName();
    static std::filesystem::path getFullDailyWordRuFileName();
    static std::filesystem::path getFullNotificationsFileName();

    // Where a file that failed to load is set aside: "<name>.bad".
    static std::filesystem::path getSetAsideFileName(const std::filesystem::path& path);
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
