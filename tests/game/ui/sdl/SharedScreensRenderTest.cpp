#include "frame/base/utils/SceneUtils.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/SceneList.h"
#include "frame/base/sceneinit/Base.h"
#include "frame/base/sceneinit/ManagerTemplates.h"
#include "frame/base/window/Manager.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "support/RecordingMixer.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/Style.h"
#include "ui/UniversalButton.h"
#include "shop/ShopScreen.h"
#include "ui/gift/GiftScreen.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;

constexpr int width = 1080;
constexpr int height = 1920;

std::string text(Color c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

float brightness(Color c) { return c.r + c.g + c.b; }

// The main menu drawn headless on the software renderer, as a new player's saves leave it once
// the menu's first lesson was taught.
class SharedScreensRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSaves();
        Game::Utils::SceneUtils::reset();
        TestSupport::useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        Game::Managers::Audio::Manager::Settings audio;
        audio.mixer = std::make_shared<TestSupport::RecordingMixer>();
        Game::SceneList::registerScenes(host->world(), Game::SceneInit::ManagerTemplates::makeDefault(audio), [](const std::string&) {});
        ASSERT_TRUE(host->world().loadScene("MainMenu"));
        run(1.0f);
        driver = std::make_unique<Engine::UI::Driver>(*host);
    }
    virtual void writeSaves() {
        std::filesystem::create_directories(dir.path() / "Saved");
        TestSupport::writeBytes(dir.path() / "Saved" / "Common.txt", "\xEF\xBB\xBF\nlanguageID=en\nisTutorialPlayPassed=true");
    }
    void TearDown() override {
        driver.reset();
        host->shutdown();
        Game::SceneInit::Base::releasePlainManagers();
        Game::Utils::SceneUtils::reset();
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            host->step(1.0f / 60.0f);
        }
    }
    void draw(const std::string& fileName) {
        platform->requestDraw();
        host->step(1.0f / 60.0f);
        ASSERT_TRUE(platform->hasDrawn());
        ASSERT_TRUE(platform->savePng((std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / fileName).string()));
    }
    // A point of a rectangle's own space as a pixel of the picture (y from the top).
    Color at(const Engine::UI::RectTransform& rect, Engine::Vector2 local = {}) const {
        Engine::Vector3 world = rect.localToWorld({local.x, local.y, 0.0f});
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }
    Color pixel(int x, int y) const { return platform->getPixel(x, y); }

    TestSupport::TempDir dir;
    TestSupport::SettingsOverride settings{[this](Engine::Settings& s) {
        s.persistentDataPath = dir.path().string();
        s.screenWidth = width;
        s.screenHeight = height;
    }};
    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Engine::UI::Driver> driver;
};

TEST_F(SharedScreensRenderTest, TheSettingsWindowShowsOverTheDimmedMenu) {
    draw("shared-main-menu.png");
    // The current background is drawn: the picture is not the plain placeholder colour.
    const Color before = pixel(540, 300);
    EXPECT_FALSE(near(before, Color{0.1f, 0.12f, 0.2f}, 0.05f)) << text(before);
    ASSERT_TRUE(driver->click("Canvas/ButtonSettings"));
    run(1.0f);
    draw("shared-settings-window.png");
    EXPECT_EQ(Game::Managers::Window::Manager::getInstance()->getCount(), 1u);
    const Color dimmed = pixel(540, 300);
    EXPECT_LT(brightness(dimmed), brightness(before) * 0.6f) << text(before) << " " << text(dimmed);
    // The window's frame is drawn light over the middle of the screen.
    auto* frame = driver->findRect("Canvas/SettingsWindow");
    ASSERT_TRUE(frame);
    const Color inside = at(*frame, {-frame->getRect().width * 0.5f + 100.0f, 0.0f});
    EXPECT_TRUE(near(inside, Color{0.98f, 0.96f, 0.93f}, 0.08f)) << text(inside);
}

// Under the open settings window the menu's buttons beside it are dimmed like the rest, and a
// tap on one only closes the window: no shop, no change of scene.
TEST_F(SharedScreensRenderTest, TheMenusButtonsBesideTheSettingsWindowAreDimmedAndDeadUnderIt) {
    for (const char* path : {"Canvas/ShopControlPanel/ButtonShop", "Canvas/ButtonSettings"}) {
        SCOPED_TRACE(path);
        auto* rect = driver->findRect(path);
        ASSERT_TRUE(rect);
        draw("shared-menu-before-settings.png");
        const Color before = at(*rect);
        ASSERT_TRUE(driver->click("Canvas/ButtonSettings"));
        run(1.0f);
        draw("shared-menu-under-settings.png");
        const Color under = at(*rect);
        EXPECT_LT(brightness(under), brightness(before) * 0.6f) << text(before) << " " << text(under);
        ASSERT_TRUE(driver->click(path));
        run(1.0f);
        EXPECT_EQ(Game::Managers::Window::Manager::getInstance()->getCount(), 0u);
        auto shops = host->world().findObjectsOfType<Game::UI::Shop::ShopScreen>();
        ASSERT_EQ(shops.size(), 1u);
        EXPECT_FALSE(shops.front()->getIsOpened());
        EXPECT_EQ(host->world().getActiveSceneName(), "MainMenu");
    }
}

TEST_F(SharedScreensRenderTest, TheSettingsWindowsSoundsAndMusicRowsHaveIconsOfTheirOwn) {
    ASSERT_TRUE(driver->click("Canvas/ButtonSettings"));
    run(1.0f);
    draw("shared-settings-icons.png");
    // Points of the 80 px pictures, from their top left: the speaker's box, the notes' left head
    // and the top of the disc behind them. Each picture is white at its own point, its disc's
    // colour at the other's, and the two discs differ.
    const Engine::Vector2 speaker{19, 40};
    const Engine::Vector2 notes{26, 55};
    const Engine::Vector2 disc{40, 8};
    struct Row {
        const char* path;
        Engine::Vector2 own;
        Engine::Vector2 other;
        Color disc;
    };
    const Row rows[] = {{"Canvas/SettingsWindow/Content/CheckBoxSounds/Icon", speaker, notes, Game::UI::Style::hint},
                        {"Canvas/SettingsWindow/Content/CheckBoxMusic/Icon", notes, speaker, Game::UI::Style::accent}};
    const Color white{1.0f, 1.0f, 1.0f};
    for (const Row& row : rows) {
        auto* icon = driver->findRect(row.path);
        ASSERT_TRUE(icon) << row.path;
        const Engine::UI::Rect r = icon->getRect();
        auto point = [&](Engine::Vector2 p) {
            return Engine::Vector2{r.x + (p.x + 0.5f) / 80.0f * r.width, r.y + r.height - (p.y + 0.5f) / 80.0f * r.height};
        };
        const Color own = at(*icon, point(row.own));
        EXPECT_TRUE(near(own, white, 0.08f)) << row.path << " own: " << text(own);
        for (Engine::Vector2 p : {row.other, disc}) {
            const Color c = at(*icon, point(p));
            EXPECT_TRUE(near(c, row.disc, 0.08f)) << row.path << " at " << p.x << "," << p.y << ": " << text(c);
        }
    }
}

// A returning player on level 3 whose daily word "moon" has every letter won.
class SharedScreensPrizeRenderTest : public SharedScreensRenderTest {
protected:
    void writeSaves() override {
        const auto saved = dir.path() / "Saved";
        std::filesystem::create_directories(saved);
        TestSupport::writeBytes(saved / "Common.txt", "\xEF\xBB\xBF\nlanguageID=en\nisTutorialDailyWordPassed=true");
        TestSupport::writeBytes(saved / "LevelEn.txt", "\xEF\xBB\xBF\npool=8\nnumber=3");
        const std::string stamp = Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow().addSeconds(-600));
        TestSupport::writeBytes(saved / "DailyWordEn.txt", "\xEF\xBB\xBF\ntime=" + stamp + "\nword=moon\nopenedLetters=0 1 2 3");
    }
};

// The menu opens the complete word's window by itself; its chest opens and the gift screen
// shows the word's two prizes over the menu.
TEST_F(SharedScreensPrizeRenderTest, TheGiftScreenShowsTwoPrizesOverTheMenu) {
    auto screens = host->world().findObjectsOfType<Game::UI::Gift::GiftScreen>();
    ASSERT_EQ(screens.size(), 1u);
    auto& screen = *screens.front();
    for (int i = 0; i < 600 && !screen.getIsShown(); ++i) run(1.0f / 60.0f);
    ASSERT_TRUE(screen.getIsShown());
    run(1.0f);
    draw("shared-gift-screen.png");
    // Coins first, then experience: the coin pile is gold at its slot's centre, the gem green
    // below and right of its own (clear of its shine).
    auto& coins = *Engine::UI::RectTransform::of(screen.getSlot(1).uiImagePrize->getObject());
    auto& experience = *Engine::UI::RectTransform::of(screen.getSlot(2).uiImagePrize->getObject());
    const Color gold = at(coins);
    const Color green = at(experience, {32.0f, -22.0f});
    EXPECT_TRUE(near(gold, Game::UI::Style::gold, 0.08f)) << text(gold);
    EXPECT_TRUE(near(green, Game::UI::Style::good, 0.08f)) << text(green);
    // The single slot is off: nothing of a prize at the middle between the two.
    const Color between = at(coins, {210.0f, 0.0f});
    EXPECT_FALSE(near(between, gold, 0.1f)) << text(between);
    EXPECT_FALSE(near(between, green, 0.1f)) << text(between);
}

// From the menu to a level, and from a victory to the menu, every frame in between shows a
// picture: the scenes' backgrounds, never the black of an empty window, the plain colour under
// a picture not yet there, or a scene's windows before it hid them. High on the screen each
// scene's picture, darkened in the level or not, is brighter than any of those.
TEST_F(SharedScreensRenderTest, NoFrameBetweenScenesIsBlack) {
    auto isDark = [&] {
        platform->requestDraw();
        host->step(1.0f / 60.0f);
        return brightness(pixel(width / 2, height / 8)) < 0.45f;
    };
    // The dark frames on the way to the scene and in its first second.
    auto walk = [&](const char* to) {
        int dark = 0;
        for (int frame = 0; frame < 600 && host->world().getActiveSceneName() != to; ++frame) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            if (isDark()) ++dark;
        }
        for (int frame = 0; frame < 60; ++frame) {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            if (isDark()) ++dark;
        }
        return dark;
    };
    ASSERT_TRUE(driver->click("Canvas/buttonPlay"));
    EXPECT_EQ(walk("Game"), 0);
    EXPECT_EQ(host->world().getActiveSceneName(), "Game");

    Game::Utils::SceneUtils::assumeEnteredFrom("Game");
    ASSERT_TRUE(host->world().loadScene("Victory"));
    EXPECT_EQ(walk("Victory"), 0);
    auto victories = host->world().findObjectsOfType<Game::SceneControllers::Victory>();
    ASSERT_EQ(victories.size(), 1u);
    auto* victory = victories.front().get();
    ASSERT_TRUE(host->runUntil([&] { return victory->getIsNextButtonShown(); }, 1.0f / 60.0f, 600));
    run(0.5f);
    ASSERT_TRUE(driver->click("Canvas/ButtonNext"));
    EXPECT_EQ(walk("MainMenu"), 0);
    EXPECT_EQ(host->world().getActiveSceneName(), "MainMenu");
}

} // namespace
