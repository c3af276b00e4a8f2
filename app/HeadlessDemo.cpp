#include "app/HeadlessDemo.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/log/Manager.h"
#include "data/time/Manager.h"
#include "data/utils/SceneUtils.h"
#include "engine/core/Async.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "frame/scene/Manager.h"

#include <cstdio>

namespace Lumetria::App {
namespace {

namespace Game = Korvalin::Lumetria::Game;

template <typename T>
void makeManager(const char* name) {
    Engine::instantiate([](const std::shared_ptr<Engine::Object>& o) { o->addComponent<T>(); }, name);
}

Engine::Async<void> demoFlow(Engine::World& world) {
    auto* timer = Game::Managers::Time::Manager::getInstance();
    std::printf("frame %3llu: loading \"Start\" in the background\n", static_cast<unsigned long long>(world.getFrameCount()));
    auto operation = co_await Game::Utils::SceneUtils::startLoadAsync("Start", [&world](float progress) {
        std::printf("frame %3llu: progress %.3f\n", static_cast<unsigned long long>(world.getFrameCount()), progress);
    });
    std::printf("frame %3llu: loaded, activation held\n", static_cast<unsigned long long>(world.getFrameCount()));
    for (int i = 1; i <= 3; ++i) {
        co_await timer->addTask(0.25f);
        std::printf("frame %3llu: timer wait %d of 0.25 s done\n", static_cast<unsigned long long>(world.getFrameCount()), i);
    }
    co_await Game::Utils::SceneUtils::endLoadAsync(operation);
    std::printf("frame %3llu: scene \"%s\" active (previous \"%s\")\n", static_cast<unsigned long long>(world.getFrameCount()),
                world.getActiveSceneName().c_str(), Game::Utils::SceneUtils::getPreviousSceneName().value_or("").c_str());
}

} // namespace

int runHeadlessDemo() {
    Engine::Host host;
    auto& world = host.world();
    world.registerScene("PreStart", [] { Engine::Object::create("PreStartRoot"); });
    world.registerScene("Start", [] { Engine::Object::create("StartRoot"); });
    world.loadScene("PreStart");
    makeManager<Game::Managers::Log::Manager>("Log");
    makeManager<Game::Managers::Time::Manager>("Time");
    makeManager<Game::Managers::Scene::Manager>("Scene");

    auto flow = demoFlow(world);
    constexpr float frameTime = 1.0f / 60.0f;
    bool finished = host.runUntil([&] { return flow.isDone(); }, frameTime, 10 * 60);
    if (!finished || flow.isFailed()) {
        std::fprintf(stderr, "lumetria: the demonstration flow did not finish\n");
        return 1;
    }
    std::printf("done after %llu frames\n", static_cast<unsigned long long>(world.getFrameCount()));
    return 0;
}

} // namespace Lumetria::App
