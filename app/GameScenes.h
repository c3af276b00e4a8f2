#pragma once

#include "engine/core/Host.h"
#include "frame/scenes/SceneList.h"

#include <string>
#include <vector>

namespace Lumetria::App {

// The scenes a process can start in: the game's, then the renderer's test scene.
std::vector<std::string> getSceneNames();

// Registers the game's scenes with the host's world (and the renderer's test scene,
// "RenderTest") and opens sceneName as the first scene of
// the process: the game's first scene when sceneName is empty. Returns false, with the
// registered names on stderr, when no such scene is registered.
bool startGame(Engine::Host& host, const std::string& sceneName,
               Korvalin::Lumetria::Game::SceneList::ActivatedEvent activatedEvent = {});

// "scene "NAME" active at frame N" on stdout, for the headless runs.
Korvalin::Lumetria::Game::SceneList::ActivatedEvent printActivations(Engine::Host& host);

} // namespace Lumetria::App
