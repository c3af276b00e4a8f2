#pragma once

#include <string>

namespace Lumetria::App {

// The game's resources beside the executable: "resources" next to it in the build tree, or
// the install prefix's data folder. Empty when neither is there; message then says where it looked.
std::string findResourceFolder(std::string& message);

} // namespace Lumetria::App
