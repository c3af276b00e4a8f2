#pragma once

#include <string>

namespace Lumetria::App {

// Makes sure the saves can live under the persistent data folder: creates their folder and
// writes and removes a file there as the saves do. Empty when it can; otherwise what went
// wrong, naming the folder and the reason.
std::string checkDataFolder(const std::string& persistentDataPath);

} // namespace Lumetria::App
