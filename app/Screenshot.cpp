#include "app/Screenshot.h"

#include "app/GameScenes.h"
#include "app/StartUpWatch.h"
#include "data/network/ServerSettings.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#ifdef LUMETRIA_HAS_CURL
#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/net/HttpService.h"
#endif
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace Lumetria::App {

int runScreenshot(const Engine::Settings& settings, const std::string& file, int frames, const std::string& sceneName) {
    auto created = Engine::OffscreenPlatform::create(settings.screenWidth, settings.screenHeight);
    if (!created) return 1;
    Engine::OffscreenPlatform* platform = created.get();
    Engine::Host host(std::move(created), settings);
#ifdef LUMETRIA_HAS_CURL
    Engine::HttpService http(host, std::make_unique<Engine::CurlHttpClient>());
#endif
    StartUpWatch startUp(host);
    if (!startGame(host, sceneName, startUp.watch(printActivations(host)))) return 2;
    constexpr float frameTime = 1.0f / 60.0f;
    // With a server the frames keep its pace, as in the headless run: its replies come in time.
    const bool isPaced = !Korvalin::Lumetria::Game::Network::ServerSettings::getGameServerUrl(settings).empty();
    const auto framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frameTime)));
    auto nextFrame = std::chrono::steady_clock::now();
    // As in the headless run, files and resources are done before each frame.
    for (int i = 1; i < frames; ++i) {
        if (isPaced) {
            nextFrame += framePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        Engine::Worker::io().waitIdle();
        Engine::ResourceDatabase::waitForPendingLoads();
        host.step(frameTime);
        // A picture of a loading screen that waits for good would show nothing worth having.
        if (startUp.isFailed()) return startUp.report();
    }
    platform->requestDraw();
    Engine::Worker::io().waitIdle();
    Engine::ResourceDatabase::waitForPendingLoads();
    host.step(frameTime);
    if (!platform->hasDrawn() || !platform->savePng(file)) return 1;
    std::printf("wrote %s (%dx%d) after %d frames\n", file.c_str(), platform->getWidth(), platform->getHeight(), frames);
    return 0;
}

} // namespace Lumetria::App
