#pragma once

#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/core/World.h"
#include "frame/scenes/SceneList.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "support/AsyncWait.h"
#include "support/RecordingMixer.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A headless host as at process start: no manager exists and no scene was loaded. The manager
// templates are the shipped ones with a recording mixer under the audio manager; the game's
// scenes are registered, and every activation is recorded by name. The boot's plain managers
// go when the test ends.
struct GameScenes : ::testing::Test {
    // The first scenes start the game, which keeps its save files here.
    TempDir dataDir;
    SettingsOverride dataSettings{[this](Engine::Settings& s) { s.persistentDataPath = (dataDir.path() / "data").string(); }};
    std::shared_ptr<RecordingMixer> mixer = std::make_shared<RecordingMixer>();
    Engine::Host host;
    std::vector<std::string> activated;

    GameScenes() { Korvalin::Lumetria::Game::Utils::SceneUtils::reset(); }
    ~GameScenes() override {
        // Saves still on their way reach the folder before it goes.
        if (!host.isShutDown()) Engine::Worker::io().waitIdle();
        host.shutdown();
        Korvalin::Lumetria::Game::SceneInit::Base::releasePlainManagers();
        Korvalin::Lumetria::Game::Utils::SceneUtils::reset();
    }

    Korvalin::Lumetria::Game::SceneInit::ManagerTemplates templates() const {
        Korvalin::Lumetria::Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = mixer;
        return Korvalin::Lumetria::Game::SceneInit::ManagerTemplates::makeDefault(audio);
    }
    void registerGameScenes() {
        Korvalin::Lumetria::Game::SceneList::registerScenes(host.world(), templates(),
                                                            [this](const std::string& name) { activated.push_back(name); });
    }
    // A scene before the next one, as at the boot: a scene loaded after it is not the process's
    // first, so it skips the first scene's start-up and plays on the test's model as it is.
    void leaveTheFirstScene() {
        host.world().registerScene("Earlier", [] {});
        auto load = Korvalin::Lumetria::Game::Utils::SceneUtils::loadAsync("Earlier");
        ASSERT_TRUE(TestSupport::runUntilSettled(host, [&] { return load.isDone(); }, 1.0f / 60.0f, 60));
    }
    bool runUntilActive(const std::string& sceneName, std::uint64_t maxFrames = 60) {
        // Each frame first lets the file worker finish, so a start-up's saves take a fixed count.
        return host.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                return host.world().getActiveSceneName() == sceneName;
            },
            1.0f / 60.0f, maxFrames);
    }
    // The one component of type T in the world; null when there is none or more than one.
    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = host.world().findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
};

} // namespace TestSupport
