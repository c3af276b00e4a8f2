#pragma once

#include "data/network/ServerSettings.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Worker.h"
#include "engine/core/World.h"
#include "frame/scenes/SceneList.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"
#include "support/AsyncWait.h"
#include "support/HttpTestHost.h"
#include "support/PlatformNotificationDouble.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingMixer.h"
#include "support/SavedGame.h"
#include "support/ScopedClock.h"
#include "support/ServerDouble.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The whole game as a process starts it: the game server and the log server on loopback, the
// save folder of the test, a fixed UTC clock, a host with the real HTTP client, the shipped
// scenes and manager templates (a recording mixer under the audio manager), recording
// analytics clients and a platform notification service double. Frames are stepped at 1/60 s; each first lets the file worker finish.
class StartUpScenes : public ::testing::Test {
protected:
    StartUpScenes()
        : settings_([this](Engine::Settings& s) {
              Korvalin::Lumetria::Game::Network::ServerSettings::setGameServerUrl(s, game.baseUrl());
              Korvalin::Lumetria::Game::Network::ServerSettings::setLogServerUrl(s, log.baseUrl());
              s.persistentDataPath = (dir_.path() / "data").string();
          }) {
        Korvalin::Lumetria::Game::Utils::SceneUtils::reset();
    }
    ~StartUpScenes() override {
        // The saves still on their way reach the folder before it goes.
        Engine::Worker::io().waitIdle();
        http.host().shutdown();
        Korvalin::Lumetria::Game::SceneInit::Base::releasePlainManagers();
        Korvalin::Lumetria::Game::Utils::SceneUtils::reset();
    }

    // Registers the scenes and loads the first one; the analytics clients go in once the boot
    // has made their managers.
    void start(const std::string& firstScene,
               Korvalin::Lumetria::Game::SceneControllers::Start::Settings startSettings = {}) {
        Korvalin::Lumetria::Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = mixer;
        Korvalin::Lumetria::Game::SceneList::registerScenes(
            http.host().world(), Korvalin::Lumetria::Game::SceneInit::ManagerTemplates::makeDefault(audio),
            [this](const std::string& name) {
                activated.push_back(name);
                if (activatedEvent) activatedEvent(name);
            },
            startSettings);
        ASSERT_TRUE(http.host().world().loadScene(firstScene));
        ASSERT_TRUE(Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics::Manager::getIsCreated());
        Korvalin::Lumetria::Game::Managers::AmplitudeAnalytics::Manager::getInstance()->setClient(amplitude);
        Korvalin::Lumetria::Game::Managers::FirebaseAnalytics::Manager::getInstance()->setClient(firebase);
        Korvalin::Lumetria::Game::Managers::Notification::Manager::getInstance()->setPlatformService(notifications);
    }

    // Steps until the scene is active (and every save of the step has reached its file);
    // everyFrame runs before each step.
    bool runUntilActive(const std::string& sceneName, std::uint64_t maxFrames = 1200,
                        const std::function<void()>& everyFrame = {}) {
        return http.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                if (everyFrame) everyFrame();
                return http.host().world().getActiveSceneName() == sceneName;
            },
            maxFrames);
    }

    // Lets the saves still on their way reach their files.
    void settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            TestSupport::waitForBackgroundWork();
            http.step();
            drainCompletions();
        }
    }

    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = http.host().world().findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // A save file as an earlier run left it.
    static void writeSaved(std::string_view fileName, std::string_view pairs) {
        std::filesystem::create_directories(Korvalin::Lumetria::Game::Managers::Save::FileUtils::getFullDir());
        SavedGame::writeSaved(fileName, pairs);
    }
    static std::optional<std::string> saved(std::string_view fileName, std::string_view key) {
        return SavedGame::saved(fileName, key);
    }

    ServerDouble game;
    ServerDouble log;
    TempDir dir_;
    SettingsOverride settings_;
    ScopedClock clock{utcTime(2026, 12, 18, 10, 30)};
    std::shared_ptr<RecordingMixer> mixer = std::make_shared<RecordingMixer>();
    HttpTestHost http;
    std::vector<std::string> activated;
    std::function<void(const std::string&)> activatedEvent;
    std::shared_ptr<RecordingAmplitudeClient> amplitude = std::make_shared<RecordingAmplitudeClient>();
    std::shared_ptr<RecordingFirebaseClient> firebase = std::make_shared<RecordingFirebaseClient>();
    std::shared_ptr<PlatformNotificationDouble> notifications = std::make_shared<PlatformNotificationDouble>();
};

} // namespace TestSupport
