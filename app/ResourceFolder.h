#pragma once

#include <string>

namespace Lumetria::App {

// The game's resources beside the executable: "resources" next to it in the build tree, or
// the install prefix's data folder. Empty when neither is there; message then says where it looked.
std::string findResourceFolder(std::string& message);

// Empty when folder holds the game's resources as far as the start needs them (the text
// tables of both languages); otherwise what is missing.
std::string checkResourceFolder(const std::string& folder);

} // namespace Lumetria::App
