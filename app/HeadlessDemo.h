#pragma once

#include "engine/core/Settings.h"

#include <string>

namespace Lumetria::App {

// Runs the game without a window for frames frames, starting in sceneName (the game's first
// scene when empty), and prints a line for every scene activation. With a game server set the
// frames keep to real time, 60 a second, so that the connection manager's time-outs mean what
// they say; without one each frame steps a fixed 1/60 s at once, so a run repeats exactly.
// Returns the process exit code: 2 for an unknown scene, 1 (with the reason on stderr) for a
// start-up that failed at the loading screen (StartUpWatch), at once.
int runHeadless(const Engine::Settings& settings, const std::string& sceneName, int frames);

} // namespace Lumetria::App
