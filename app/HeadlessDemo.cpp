#include "app/HeadlessDemo.h"

#include "app/GameScenes.h"
#include "app/StartUpWatch.h"
#include "data/network/ServerSettings.h"
#ifdef LUMETRIA_HAS_CURL
#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/net/HttpService.h"
#endif
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"

#include <chrono>
#include <memory>
#include <thread>

namespace Lumetria::App {

int runHeadless(const Engine::Settings& settings, const std::string& sceneName, int frames) {
    Engine::Host host(nullptr, settings);
#ifdef LUMETRIA_HAS_CURL
    Engine::HttpService http(host, std::make_unique<Engine::CurlHttpClient>());
#endif
    StartUpWatch startUp(host);
    if (!startGame(host, sceneName, startUp.watch(printActivations(host)))) return 2;
    constexpr float frameTime = 1.0f / 60.0f;
    const bool isPaced = !Korvalin::Lumetria::Game::Network::ServerSettings::getGameServerUrl(settings).empty();
    const auto framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frameTime)));
    auto nextFrame = std::chrono::steady_clock::now();
    auto beforeFrame = [&] {
        if (isPaced) {
            nextFrame += framePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        // Files and resources on their threads are done before the next frame, so a run counts
        // the same frames whatever the disk's speed.
        Engine::Worker::io().waitIdle();
        Engine::ResourceDatabase::waitForPendingLoads();
    };
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        host.step(frameTime);
        if (startUp.isFailed()) break;
    }
    // The last frame quits as a closed window does: the saves under way are finished first.
    if (!startUp.isFailed()) host.finishBeforeQuit(frameTime, beforeFrame);
    host.shutdown();
    return startUp.isFailed() ? startUp.report() : 0;
}

} // namespace Lumetria::App
