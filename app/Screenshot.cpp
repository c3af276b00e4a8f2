#include "app/Screenshot.h"

#include "app/GameScenes.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/resources/ResourceDatabase.h"

#include <cstdio>

namespace Lumetria::App {

int runScreenshot(const std::string& file, int frames, const std::string& sceneName) {
    const Engine::Settings& settings = Engine::Settings::get();
    auto created = Engine::OffscreenPlatform::create(settings.screenWidth, settings.screenHeight);
    if (!created) return 1;
    Engine::OffscreenPlatform* platform = created.get();
    Engine::Host host(std::move(created));
    if (!startGame(host, sceneName, printActivations(host))) return 2;
    constexpr float frameTime = 1.0f / 60.0f;
    // Frames take no wall time here: file reads finish before the frame that would have
    // waited for them, so the picture is the same at every speed.
    for (int i = 1; i < frames; ++i) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host.step(frameTime);
    }
    Engine::ResourceDatabase::waitForPendingLoads();
    platform->requestDraw();
    host.step(frameTime);
    if (!platform->hasDrawn() || !platform->savePng(file)) return 1;
    std::printf("wrote %s (%dx%d) after %d frames\n", file.c_str(), platform->getWidth(), platform->getHeight(), frames);
    return 0;
}

} // namespace Lumetria::App
