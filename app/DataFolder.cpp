#include "app/DataFolder.h"

#include "data/save/FileUtils.h"
#include "data/save/Manager.h"

#include <exception>
#include <filesystem>

namespace Lumetria::App {

namespace Save = Korvalin::Lumetria::Game::Managers::Save;

std::string checkDataFolder(const std::string& persistentDataPath) {
    const std::string start = "the data folder " + persistentDataPath + " cannot hold the saves: ";
    try {
        Save::Manager::checkFolderIsWritable(Save::FileUtils::getFullDir(persistentDataPath));
    } catch (const std::filesystem::filesystem_error& e) {
        std::string reason = e.code().message();
        if (!e.path1().empty() && e.path1() != std::filesystem::path(persistentDataPath)) {
            reason += " at " + e.path1().string();
        }
        return start + reason;
    } catch (const std::exception& e) {
        return start + e.what();
    }
    return {};
}

} // namespace Lumetria::App
