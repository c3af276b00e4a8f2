#pragma once

namespace Lumetria::App {

// Runs a short flow over simulated frames: the kept managers are made from their templates,
// a scene loads with activation held back while timer waits run, then it activates.
// Returns the process exit code.
int runHeadlessDemo();

} // namespace Lumetria::App
