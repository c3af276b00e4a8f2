#pragma once

#include "engine/core/Settings.h"

#include <string>

namespace Lumetria::App {

// Whether a window would be seen: an X or Wayland display, or a video driver the user chose
// that shows something. When not, says on stderr that there is no display.
bool checkDisplay();

// Opens the game's window with sound, the desktop's browser and clipboard, starts the game in
// sceneName (the game's first scene when empty) and runs the frame loop until the window
// closes; checkDisplay has passed. The window is the largest of the game's portrait shape that
// the display holds, or with isSizeAsked the settings' screen size, scaled down (one line says
// so) when it does not fit; the player may resize it. Returns the process exit code: 2 for an
// unknown scene, 1 when the start-up failed at the loading screen (the window then closes,
// StartUpWatch).
int runWindow(const Engine::Settings& settings, const std::string& sceneName, bool isSizeAsked);

} // namespace Lumetria::App
