#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "frame/SceneList.h"
#include "frame/sceneinit/Base.h"
#include "frame/sceneinit/ManagerTemplates.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/Crossword.h"
#include "puzzle/ui/game/CrosswordCell.h"
#include "puzzle/ui/game/Letter.h"
#include "puzzle/ui/game/Letters.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float frameTime = 1.0f / 60.0f;

// Level 1 of a new English player in the "Game" scene drawn headless by the software
// renderer: "tea" dragged on the ring, then the picture taken.
class GameSceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::useHeadlessSdlDrivers();
        settings_.emplace([&](Engine::Settings& s) {
            s.persistentDataPath = (dir_.path() / "data").string();
            s.culture = "en-US";
        });
        Game::Utils::SceneUtils::reset();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));

        model = std::make_unique<Game::Managers::InternalData::Manager>();
        model->setLanguageID("en");
        model->setLevelPoolNumber(8);
        model->setLevelNumber(1);
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        runToEnd(saves->loadAsync());
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());

        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        Game::SceneList::registerScenes(host->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
        // Loaded as a scene change: the scene plays the test's model without the start-up of a
        // directly started first scene, whose file work would race the second of running.
        Engine::forget(Game::Utils::SceneUtils::loadAsync("Game"));
        run(1.0f);
    }
    void TearDown() override {
        host->shutdown();
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }

    template <typename T>
    void runToEnd(Engine::Async<T> task) {
        ASSERT_TRUE(host->runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return task.isDone();
            },
            frameTime, 600));
        task.result();
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += frameTime) {
            Engine::ResourceDatabase::waitForPendingLoads();
            host->step(frameTime);
        }
    }
    template <typename T>
    std::shared_ptr<T> findOne() {
        auto found = host->world().findObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The picture's pixel at a point of a cell's own space (y from the top of the picture).
    Color at(const Game::UI::Game::CrosswordCell& cell, Vector2 local) const {
        Engine::Vector3 world = Engine::UI::RectTransform::of(cell.object())->localToWorld({local.x, local.y, 0.0f});
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }

    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Game::Managers::InternalData::Manager> model;
    std::unique_ptr<Game::Managers::Save::Manager> saves;
    std::unique_ptr<Game::Managers::Localization::Manager> localization;

private:
    TestSupport::TempDir dir_{TestSupport::TempDir::memoryBase()};
    std::optional<TestSupport::SettingsOverride> settings_;
};

bool differs(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
}

} // namespace

TEST_F(GameSceneRenderTest, TheFirstWordDraggedShowsOpenInTheGrid) {
    auto ring = findOne<Game::UI::Game::Letters>();
    auto grid = findOne<Game::UI::Game::Crossword>();
    ASSERT_TRUE(ring && grid);
    Engine::UI::Driver driver(*host);
    auto letterAt = [&](const std::string& letter) {
        for (const auto* uiLetter : ring->getAllUILetters()) {
            if (uiLetter->getLetter() == letter) return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(uiLetter->object()));
        }
        ADD_FAILURE() << "no letter " << letter;
        return Vector2{};
    };
    driver.press(letterAt("t"));
    driver.move(letterAt("e"));
    driver.move(letterAt("a"));
    driver.release(letterAt("a"));
    run(1.0f);

    // "tea" from (0, 0) to the right; "ate" goes up to the shared "e" from (1, 2).
    auto* opened = grid->getCell({0, 0});
    auto* closed = grid->getCell({1, 2});
    ASSERT_TRUE(opened && closed);
    EXPECT_EQ(opened->getState(), Game::Enums::Game::CrosswordCellState::opened);
    EXPECT_EQ(closed->getState(), Game::Enums::Game::CrosswordCellState::closed);

    platform->requestDraw();
    host->step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "game-first-word.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // Near a corner, clear of the letter: the opened square has its opened colour, the
    // closed one keeps its own, and both differ from the screen's background.
    const Vector2 cellSize = grid->getCellSize();
    const Vector2 corner{-cellSize.x * 0.4f, cellSize.y * 0.4f};
    Color openedColor = at(*opened, corner);
    Color closedColor = at(*closed, corner);
    Color background = platform->getPixel(5, height / 2);
    EXPECT_TRUE(differs(openedColor, closedColor)) << openedColor.r << " " << openedColor.g << " " << openedColor.b;
    EXPECT_TRUE(differs(openedColor, background));
    EXPECT_TRUE(differs(closedColor, background));
    // The other cell of the word is open too.
    EXPECT_FALSE(differs(at(*grid->getCell({2, 0}), corner), openedColor));
}
