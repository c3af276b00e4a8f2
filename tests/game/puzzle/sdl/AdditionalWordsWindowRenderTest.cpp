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
#include "puzzle/ui/game/AdditionalWordsButton.h"
#include "puzzle/ui/game/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/AdditionalWordsMainChest.h"
#include "puzzle/ui/game/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/AdditionalWordsWindow.h"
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

// Level 24 of an English player in the "Game" scene, drawn headless by the software renderer,
// with one of its five hidden words found before: the "+" button opens the window over the
// dimmed scene, its bar at 1 of 5 with the chest at 3 still on it.
class AdditionalWordsWindowRenderTest : public ::testing::Test {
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
        model->setLevelNumber(24);
        model->setMaxLevelNumber(24);
        model->setOpenedAdditionalWords("0");
        saves = std::make_unique<Game::Managers::Save::Manager>();
        saves->init();
        runToEnd(saves->loadAsync());
        localization = std::make_unique<Game::Managers::Localization::Manager>();
        runToEnd(localization->loadAsync());

        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        Game::SceneList::registerScenes(host->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio));
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host->world().loadScene("Game"));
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
    // The picture's pixel under a point of the scene (y up, as the rectangles have it).
    Color at(Vector2 world) const {
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }
    static Vector2 centreOf(const Engine::Object& object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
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

float brightness(Color c) { return c.r + c.g + c.b; }

} // namespace

TEST_F(AdditionalWordsWindowRenderTest, TheOpenWindowShowsItsBarChestsAndWordsOverTheDimmedScene) {
    auto button = findOne<Game::UI::Game::AdditionalWordsButton>();
    auto window = findOne<Game::UI::Game::AdditionalWordsWindow>();
    ASSERT_TRUE(button && window);
    ASSERT_EQ(window->getUIWords().size(), 1u);
    platform->requestDraw();
    host->step(frameTime);
    const Color topBefore = at({540.0f, 1700.0f});

    Engine::UI::Driver driver(*host);
    driver.clickAt(centreOf(*button->object()));
    run(1.5f);
    ASSERT_EQ(window->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    auto& bar = *window->getProgressBar();
    EXPECT_EQ(bar.getCurrentProgress(), 1);
    auto chests = host->world().findObjectsOfType<Game::UI::Game::AdditionalWordsIntermediateChest>();
    ASSERT_EQ(chests.size(), 1u);

    platform->requestDraw();
    host->step(frameTime);
    ASSERT_TRUE(platform->hasDrawn());
    const auto picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "game-additional-words-window.png";
    ASSERT_TRUE(platform->savePng(picture.string()));

    // Above the window the scene is dimmed.
    const Color topAfter = at({540.0f, 1700.0f});
    EXPECT_LT(brightness(topAfter), brightness(topBefore) * 0.7f);
    // The window's frame, between its list and its bar, is light.
    const Engine::Object& windowObject = *window->object();
    const Color frame = at(centreOf(windowObject) + Vector2{-380.0f, 120.0f});
    EXPECT_GT(brightness(frame), 2.4f) << frame.r << " " << frame.g << " " << frame.b;
    // The fill at a fifth of the bar is gold, the rest of the bar dark.
    auto fill = bar.object()->findChild("Fill");
    ASSERT_TRUE(fill);
    auto* fillRect = Engine::UI::RectTransform::of(fill);
    const auto fillBox = fillRect->getWorldCorners();
    const Color gold = at({fillBox[0].x + 10.0f, (fillBox[0].y + fillBox[2].y) * 0.5f});
    const Color empty = at({fillBox[2].x + 120.0f, (fillBox[0].y + fillBox[2].y) * 0.5f});
    EXPECT_GT(gold.r, 0.8f);
    EXPECT_TRUE(differs(gold, empty));
    // The chest at 3 of 5 and the main chest at the end are drawn over the bar.
    const Vector2 chestAt{chests.front()->getRectTransform().getPosition().x, chests.front()->getRectTransform().getPosition().y};
    EXPECT_NEAR(chestAt.x, fillBox[0].x + (centreOf(*bar.object()).x - fillBox[0].x) * 2.0f * 0.5f, 2.0f);
    EXPECT_GT(chestAt.y, fillBox[2].y);
    EXPECT_TRUE(differs(at(chestAt + Vector2{0.0f, -6.0f}), frame));
    auto* mainChest = bar.getUIMainChest();
    EXPECT_TRUE(differs(at(centreOf(*mainChest->object()) + Vector2{-20.0f, -8.0f}), frame));
}
