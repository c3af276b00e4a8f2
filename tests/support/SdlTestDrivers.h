#pragma once

#include <cstdlib>

namespace TestSupport {

// SDL without a display or a sound card: the offscreen video driver and the dummy audio
// driver, chosen before SDL starts (existing choices are kept, so a developer can override).
// Windows draw with the software renderer: through EGL the offscreen driver would load the
// system's GL driver, whose allocations the leak checker reports once it is unloaded.
inline void useHeadlessSdlDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

} // namespace TestSupport
