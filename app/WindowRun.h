#pragma once

namespace Lumetria::App {

// Opens the game's window (the settings' screen size) with sound, the desktop's browser and
// clipboard, shows the renderer's test scene until the game's own scenes stand, and runs the
// frame loop until the window closes. Returns the process exit code.
int runWindow();

} // namespace Lumetria::App
