#pragma once

#include "data/save/FolderLock.h"

#include <memory>
#include <string>

namespace Lumetria::App {

// Makes sure the saves can live under the persistent data folder: creates their folder and
// writes and removes a file there as the saves do. Empty when it can; otherwise what went
// wrong, naming the folder and the reason.
std::string checkDataFolder(const std::string& persistentDataPath);

// Makes sure every file of the saved game there can be read: one that cannot (no right to it, a
// folder in its place) is no damage, and the start must change nothing until the player mends
// it. Empty when all can; otherwise the one line that refuses the start, naming the file and
// what to do.
std::string checkSavedGameIsReadable(const std::string& persistentDataPath);

// Takes the persistent data folder for this process, which keeps it for as long as it holds
// lock. Empty when it has it, or when the folder's file system takes no lock (said on stderr,
// and the game goes on without); otherwise the one line that refuses the start: the folder is
// in use by another game, or its lock file cannot be made.
std::string lockDataFolder(const std::string& persistentDataPath,
                           std::unique_ptr<Korvalin::Lumetria::Game::Managers::Save::FolderLock>& lock);

} // namespace Lumetria::App
