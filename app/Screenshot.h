#pragma once

#include <string>

namespace Lumetria::App {

// Runs the renderer's test scene headless for frames frames at 60 a second and writes what
// the window would show after them to a PNG file. Returns the process exit code.
int runScreenshot(const std::string& file, int frames);

} // namespace Lumetria::App
