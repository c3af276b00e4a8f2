/*
 * Joins the game's scene list with the renderer's test scene and opens the first scene of a run.
 * startGame registers both with the host's world before it looks up the wanted name, so the lookup
 * covers them alike. The activation callback goes to the game's scene list; the test scene is
 * registered without it.
 */
#include "app/GameScenes.h"

#include "app/RenderTestScene.h"
#include "frame/base/sceneinit/ManagerTemplates.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Lumetria::App {

namespace Game = Korvalin::Lumetria::Game;

std::vector<std::string> getSceneNames() {
    std::vector<std::string> names = Game::SceneList::getSceneNames();
    names.emplace_back(RenderTestScene::name);
    return names;
}

bool startGame(Engine::Host& host, const std::string& sceneName, Game::SceneList::ActivatedEvent activatedEvent) {
    auto& world = host.world();
    Game::SceneList::registerScenes(world, Game::SceneInit::ManagerTemplates::makeDefault(), std::move(activatedEvent));
    world.registerScene(RenderTestScene::name, [] { RenderTestScene::build(); });
    const std::vector<std::string> names = getSceneNames();
    // first may refer into names, so names has to be a local that lives to the end of the
    // function.
    const std::string& first = sceneName.empty() ? names.front() : sceneName;
    if (!world.hasScene(first)) {
        std::fprintf(stderr, "lumetria: no scene \"%s\"; the scenes are:", first.c_str());
        for (const auto& name : names) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return false;
    }
    return world.loadScene(first);
}

Game::SceneList::ActivatedEvent printActivations(Engine::Host& host) {
    // The callback holds the host by reference and must not be called once the host is gone.
    return [&host](const std::string& sceneName) {
        std::printf("scene \"%s\" active at frame %llu\n", sceneName.c_str(),
                    static_cast<unsigned long long>(host.world().getFrameCount()));
        // Output to a pipe or file is buffered in blocks; the flush lets a reader see each
        // activation as it happens.
        std::fflush(stdout);
    };
}

} // namespace Lumetria::App
