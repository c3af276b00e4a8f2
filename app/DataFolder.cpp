/*
 * Turns the save layer's exceptions and lock states into one-line messages for the start, where an
 * empty string means that it may go on. The functions share no state and are each given the same
 * persistent folder. The two checks work on the save folder that FileUtils derives from it, while
 * the lock is taken on the persistent folder itself. What a successful lockDataFolder leaves
 * behind is the lock object, in the caller's pointer.
 */
#include "app/DataFolder.h"

#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "data/save/UnreadableFileError.h"

#include <cstdio>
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
        // The path is added only when it says more than start does, which already names the
        // persistent folder; a filesystem_error may also carry no path.
        if (!e.path1().empty() && e.path1() != std::filesystem::path(persistentDataPath)) {
            reason += " at " + e.path1().string();
        }
        return start + reason;
    } catch (const std::exception& e) {
        // filesystem_error derives from std::exception, so its handler has to stay above this one
        // or its path would be lost.
        return start + e.what();
    }
    return {};
}

std::string checkSavedGameIsReadable(const std::string& persistentDataPath) {
    try {
        Save::Manager::checkFilesAreReadable(Save::FileUtils::getFullDir(persistentDataPath));
    } catch (const Save::UnreadableFileError& e) {
        // Only this type becomes a refusal; another exception passes through to the caller.
        return e.what();
    }
    return {};
}

std::string lockDataFolder(const std::string& persistentDataPath, std::unique_ptr<Save::FolderLock>& lock) {
    try {
        lock = std::make_unique<Save::FolderLock>(persistentDataPath);
    } catch (const std::filesystem::filesystem_error& e) {
        // When the constructor throws, the assignment has not happened, so an earlier lock would
        // still be in the pointer.
        lock.reset();
        return "the data folder " + persistentDataPath + " cannot be locked: " + e.code().message() +
               "; name another with --data-dir or LUMETRIA_DATA_DIR";
    }
    switch (lock->getStatus()) {
    case Save::FolderLock::Status::locked:
        return {};
    case Save::FolderLock::Status::inUse: {
        const long holder = lock->getHolder();
        // The holder is read first, because this destroys the object that knows it.
        lock.reset();
        return "the data folder " + persistentDataPath + " is in use by another Lumetria" +
               (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
               "; close it, or play on another folder with --data-dir or LUMETRIA_DATA_DIR";
    }
    case Save::FolderLock::Status::unsupported:
        std::fprintf(stderr,
                     "lumetria: the data folder %s cannot be locked (%s); a second game on it would overwrite "
                     "this one's saves\n",
                     persistentDataPath.c_str(), lock->getProblem().c_str());
        // Empty although nothing is locked: the start goes on, and lock keeps its object, unlike
        // after a refusal.
        return {};
    }
    return {};
}

} // namespace Lumetria::App
