#pragma once

#include "engine/core/Settings.h"

#include <string>

namespace Lumetria::App {

// Runs the game headless from sceneName (the game's first scene when empty) for frames frames
// of 1/60 s and writes what the window would show after them to a PNG file. Returns the
// process exit code: 2 for an unknown scene, 1 for a start-up that failed at the loading screen.
int runScreenshot(const Engine::Settings& settings, const std::string& file, int frames, const std::string& sceneName);

} // namespace Lumetria::App
