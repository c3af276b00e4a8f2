#pragma once

// The game's managers and scenes on a host of their own, for the benchmarks of the game scene.

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "frame/scenes/SceneList.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace Bench {

namespace Game = Korvalin::Lumetria::Game;

constexpr float frameTime = 1.0f / 60.0f;

// A new English player's managers over a data folder of its own, with the game's scenes, on
// the level given. Level 1's lesson counts as passed unless asked for; the dictionary window's
// lesson, which waits for that window, always does.
class GameRig {
public:
    explicit GameRig(bool isTutorialsPassed = true, int levelNumber = 9, std::unique_ptr<Engine::Platform> platform = nullptr)
        : saved_(Engine::Settings::get()) {
        dir_ = std::filesystem::temp_directory_path() / ("lumetria-bench-game-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Engine::Settings settings = saved_;
        settings.persistentDataPath = (dir_ / "data").string();
        settings.culture = "en-US";
        Engine::Settings::set(settings);
        Game::Utils::SceneUtils::reset();
        host_ = std::make_unique<Engine::Host>(std::move(platform));
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        model_->setLanguageID("en");
        model_->setLevelPoolNumber(8);
        model_->setLevelNumber(levelNumber);
        model_->setMaxLevelNumber(levelNumber);
        model_->setIsTutorialLevel1Passed(isTutorialsPassed);
        model_->setIsTutorialDictionaryHintPassed(true);
        saves_ = std::make_unique<Game::Managers::Save::Manager>();
        saves_->init();
        runToEnd(saves_->loadAsync());
        localization_ = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization_->loadAsync());
        Game::SceneList::registerScenes(host_->world(), Game::SceneInit::ManagerTemplates::makeDefault());
    }
    ~GameRig() {
        host_->shutdown();
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        Engine::Settings::set(saved_);
    }

    Engine::Host& host() { return *host_; }
    // Past the show animations and the wait after them, and past the first scene's own
    // start-up (its login time-out and the loads after it), every load and save delivered:
    // what remains is the scene standing idle.
    void settle() {
        for (int i = 0; i < 900; ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host_->step(frameTime);
        }
    }
    Game::Managers::InternalData::Manager& model() { return *model_; }

    // The hint buttons standing active on the screen.
    int countShownHintButtons() {
        auto& world = host_->world();
        int shown = 0;
        auto count = [&](const auto& found) {
            for (const auto& button : found) shown += button->object()->isActiveInHierarchy() ? 1 : 0;
        };
        count(world.findObjectsOfType<Game::UI::Game::HintButton>());
        count(world.findObjectsOfType<Game::UI::Game::HintButtonHammer>());
        count(world.findObjectsOfType<Game::UI::Game::HintButtonLightForAdvertising>());
        return shown;
    }

    // Loads "Game" and steps until its level stands; the frames it took.
    int loadGame() {
        auto previous = sceneController();
        host_->world().loadScene("Game");
        for (int frames = 1; frames < 600; ++frames) {
            host_->step(frameTime);
            auto controller = sceneController();
            if (controller && controller != previous && controller->getIsLevelLoaded()) return frames;
        }
        return -1;
    }

    // Loads "MainMenu" as entered from that scene and steps until it is shown; the frames it took.
    int loadMainMenu(const char* from = "Victory") {
        Game::Utils::SceneUtils::assumeEnteredFrom(from);
        host_->world().loadScene("MainMenu");
        for (int frames = 1; frames < 600; ++frames) {
            host_->step(frameTime);
            for (const auto& root : host_->world().getSceneRoots()) {
                auto menu = root->getComponent<Game::SceneControllers::MainMenu>();
                if (menu && menu->getIsSceneShown()) return frames;
            }
        }
        return -1;
    }

private:
    // The scene builder puts the controller on the scene's root: no walk of the whole tree,
    // which would be timed with the load.
    std::shared_ptr<Game::SceneControllers::Game> sceneController() const {
        for (const auto& root : host_->world().getSceneRoots()) {
            if (auto controller = root->getComponent<Game::SceneControllers::Game>()) return controller;
        }
        return nullptr;
    }

    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        for (int i = 0; i < 600 && !task.isDone(); ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host_->step(frameTime);
        }
        task.result();
    }

    std::filesystem::path dir_;
    Engine::Settings saved_;
    std::unique_ptr<Engine::Host> host_;
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    std::unique_ptr<Game::Managers::Save::Manager> saves_;
    std::unique_ptr<Game::Managers::Localization::Manager> localization_;
};

} // namespace Bench
