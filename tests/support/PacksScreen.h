#pragma once

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "engine/resources/ResourceDatabase.h"
#include "menu/ui/backgrounds/BackgroundsBuilder.h"
#include "menu/ui/backgrounds/Container.h"
#include "support/MirroredResources.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace TestSupport {

// The background packs screen on a headless reference screen over the shipped resources (or
// the test's own in place of some): the player model at a highest level, the interface texts,
// the catalogue loaded for that level, and the list built under the canvas.
class PacksScreen : public ::testing::Test {
protected:
    using Catalogue = Korvalin::Lumetria::Game::Managers::Backgrounds::Manager;
    using Container = Korvalin::Lumetria::Game::UI::Backgrounds::Container;

    // Files of the test's own in place of shipped ones, before load.
    MirroredResources& mirror() {
        if (!mirror_) mirror_.emplace();
        return *mirror_;
    }

    void load(int maxLevelNumber) {
        namespace Game = Korvalin::Lumetria::Game;
        model = std::make_unique<Game::Managers::InternalData::Manager>();
        model->setLanguageID("en");
        model->setLevelNumber(maxLevelNumber);
        model->setMaxLevelNumber(maxLevelNumber);
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());
        catalogue = std::make_unique<Catalogue>();
        runToEnd(catalogue->loadAsync());
    }

    Container& build() {
        container = Korvalin::Lumetria::Game::UI::Backgrounds::BackgroundsBuilder::buildContainer(scene.canvasObject());
        container->init();
        return *container;
    }

    template <typename T>
    void runToEnd(const Engine::Async<T>& task) {
        for (int frame = 0; frame < 1000 && !task.isDone(); ++frame) {
            Engine::ResourceDatabase::waitForPendingLoads();
            scene.step();
        }
        ASSERT_TRUE(task.isDone());
        if (task.isFailed()) (void)task.result();
    }
    // Frames in which the pictures asked for arrive.
    void settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            scene.step();
        }
    }

    float referenceHeight() const { return 1920.0f; }

    TempDir dir{TempDir::memoryBase()};
    SettingsOverride culture{[this](Engine::Settings& s) {
        s.culture = "en-US";
        s.persistentDataPath = (dir.path() / "data").string();
    }};
    std::optional<MirroredResources> mirror_;
    UiScene scene;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Localization::Manager> localization;
    std::unique_ptr<Catalogue> catalogue;
    Container* container = nullptr;
};

} // namespace TestSupport
