#pragma once

#include "data/time/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "frame/base/scene/Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

// A headless host with the frame timer and the scene manager made from their templates,
// scenes "First", "Start" and "MainMenu" registered, and "First" open.
struct ManagersFixture : ::testing::Test {
    Engine::Host host;
    std::vector<std::string> built;

    void SetUp() override {
        namespace Game = Korvalin::Lumetria::Game;
        Game::Utils::SceneUtils::reset();
        for (const char* name : {"First", "Start", "MainMenu"}) {
            host.world().registerScene(name, [this, name] {
                built.push_back(name);
                Engine::Object::create(std::string(name) + "Root");
            });
        }
        host.world().loadScene("First");
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Scene::Manager>(); }, "Scene");
        host.step(0.1f);
    }
    void TearDown() override { Korvalin::Lumetria::Game::Utils::SceneUtils::reset(); }
};

} // namespace TestSupport
