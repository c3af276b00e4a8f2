#pragma once

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "services/notification/Manager.h"
#include "tests/support/HostLoads.h"
#include "tests/support/PlatformNotificationDouble.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// A save folder of the test's own with the notification texts written into its resources, a
// fixed clock, a temporary deployment and a platform notification double; `startWith` makes
// the manager as the game does and starts it.
struct NotificationRig : ::testing::Test {
    std::unique_ptr<TestSupport::TempResources> resources;
    TestSupport::SavedGame game;
    TestSupport::ScopedClock clock{TestSupport::utcTime(2026, 12, 18, 10, 0)};
    std::shared_ptr<PlatformNotificationDouble> platform = std::make_shared<PlatformNotificationDouble>();
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::NotificationLocalization::Manager> texts;
    std::shared_ptr<Engine::Object> object;
    Korvalin::Lumetria::Game::Managers::Notification::Manager* manager = nullptr;
    std::vector<bool> inits;

    void SetUp() override {
        writeTexts("enterGame.caption[]=Come back\nenterGame.text[]=A level waits\n");
        game.model->setDeploymentType(Korvalin::Lumetria::Game::Managers::InternalData::DeploymentType::temporary);
        game.load();
    }
    // Each table goes to a folder of its own: the host keeps what it decoded by file.
    void writeTexts(const std::string& english) {
        resources.reset();
        resources = std::make_unique<TestSupport::TempResources>();
        resources->write("Notifications/EN.txt", english);
        resources->write("Notifications/RU.txt", english);
        texts = std::make_unique<Korvalin::Lumetria::Game::Managers::NotificationLocalization::Manager>();
        TestSupport::finishOnHost(host(), texts->loadAsync());
    }
    static Engine::Host& host() { return *Engine::Host::current(); }

    // A manager as the game makes it, over the platform (none for a build without one).
    void create(std::shared_ptr<PlatformNotificationDouble> service) {
        object = Engine::Object::create("Notifications");
        manager = object->addComponent<Korvalin::Lumetria::Game::Managers::Notification::Manager>().get();
        manager->setPlatformService(std::move(service));
        manager->setInitEvent([this](bool isSuccessed) { inits.push_back(isSuccessed); });
    }
    void startWith(std::shared_ptr<PlatformNotificationDouble> service) {
        create(std::move(service));
        manager->init();
        frame(0.0f);
    }
    // The writes of the frame before land, then one frame.
    void frame(float seconds) {
        TestSupport::SavedGame::settle();
        host().step(seconds);
    }
    void restart() {
        TestSupport::SavedGame::settle();
        Engine::Object::destroy(object);
        host().step(0.0f);
        game.saves.reset();
        game.saves = std::make_unique<Korvalin::Lumetria::Game::Managers::Save::Manager>();
        game.saves->init();
        game.load();
        inits.clear();
    }
    std::vector<std::string> platformCalls() {
        std::vector<std::string> calls = platform->calls();
        platform->clearCalls();
        return calls;
    }
    static std::optional<std::string> saved(std::string_view key) { return SavedGame::saved(Korvalin::Lumetria::Game::Constants::saveNotificationsFilename, key); }
};

} // namespace TestSupport
