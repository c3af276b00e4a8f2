#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HostLoads.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/UniversalWindowScene.h"
#include "ui/Style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Scene = TestSupport::UniversalWindowScene;
using Engine::Color;
using Engine::Vector2;

constexpr int width = 1080;
constexpr int height = 1920;

const Color sceneColor{0.2f, 0.55f, 0.9f, 1.0f};

bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A dimmed scene with one universal window: title icon, label, check box, timer, button and
// a table of 20 rows, drawn headless and probed.
class UniversalWindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        TestSupport::finishOnHost(*host, localization->loadAsync());
        auto canvas = Engine::UI::Canvas::create("Canvas");
        auto& background = Scene::rect("Background", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Scene::image(background, sceneColor);
        stack = Scene::makeStack(canvas);
        window = Scene::makeWindow(canvas, "Standings", &log);
        window.frame->setTitleIcon(Engine::ResourceDatabase::loadSprite("Sprites/UI/TitleIcon"));
        Scene::addLabel(*window.content, "Standings", 7.0f);
        box = Scene::addCheckBox(*window.content, "sound", "Sound");
        timer = Scene::addTimer(*window.content, false);
        auto& buttonBlock = Scene::blockRect(*window.content, "ButtonBlock");
        buttonBlock.setSizeDelta({500, 120});
        button = Scene::makeButton(buttonBlock.getObject(), {0, 0}, {420, 110});
        table = Scene::addTable(*window.content, 40.0f);
        host->step(1.0f / 60.0f);
        button.button->init();
        button.button->setCaption("Play");
        window.logic->showAnim();
        for (int i = 0; i < 30; ++i) host->step(1.0f / 60.0f);
        timer.timer->setTime(3661);
        table.table->setData(false, Engine::ResourceDatabase::loadSprite("Sprites/UI/Counter"), 0, true);
        table.table->clear(true);
        table.table->beginAdd();
        for (int i = 1; i <= 20; ++i) table.table->add(i == 2, i, "Player " + std::to_string(i), 2000 - 10 * i);
        table.table->endAdd();
        table.table->focusToBegin();
        for (int i = 0; i < 3; ++i) host->step(1.0f / 60.0f);
        platform->requestDraw();
        host->step(1.0f / 60.0f);
        ASSERT_TRUE(platform->hasDrawn());
        picture = std::filesystem::path(LUMETRIA_TEST_OUTPUT_DIR) / "ui-universal-window.png";
        ASSERT_TRUE(platform->savePng(picture.string()));
    }

    Color at(const Engine::UI::RectTransform& rect, Vector2 local) const {
        Engine::Vector3 world = rect.localToWorld({local.x, local.y, 0.0f});
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }

    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    Game::Managers::InternalData::Manager model;
    std::unique_ptr<Game::Managers::Localization::Manager> localization = std::make_unique<Game::Managers::Localization::Manager>();
    std::vector<std::string> log;
    Scene::Stack stack;
    Scene::Window window;
    Scene::CheckBox box;
    Scene::Timer timer;
    Scene::Button button;
    Scene::Table table;
    std::filesystem::path picture;
};

TEST_F(UniversalWindowRenderTest, DrawsTheWindowOverTheDimmedScene) {
    EXPECT_TRUE(std::filesystem::exists(picture));
    ASSERT_EQ(window.frame->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
    // Outside the window the scene shows through the dark layer at 40 %.
    Color dimmed = platform->getPixel(30, 30);
    Color expected{sceneColor.r * 0.4f, sceneColor.g * 0.4f, sceneColor.b * 0.4f};
    EXPECT_TRUE(near(dimmed, expected, 0.03f)) << text(dimmed);
    auto& frame = window.frame->getRectTransform();
    float half = window.frame->getWindowHeight() * 0.5f;
    Color inside = at(frame, {-400, -half + 20});
    EXPECT_TRUE(near(inside, Scene::frameColor, 0.03f)) << text(inside);
    // The title icon's orange disc at its place's middle column, between its white edge and
    // the light plate in its middle.
    Color icon = at(*window.titlePlace, {0, -24});
    EXPECT_TRUE(near(icon, Game::UI::Style::accent, 0.05f)) << text(icon);
    // The switch was set on by the show: its green face, beside the lever at the right.
    Color face = at(*box.on, {-50, 0});
    EXPECT_TRUE(near(face, {104 / 255.0f, 212 / 255.0f, 119 / 255.0f}, 0.05f)) << text(face);
    Color lever = at(*box.lever, {0, 0});
    EXPECT_TRUE(near(lever, Color::white(), 0.05f)) << text(lever);
    // The timer's dark background at its left end, clear of the digits.
    Color timerBack = at(*timer.background, {-timer.background->getSize().x * 0.5f + 12, 0});
    EXPECT_TRUE(near(timerBack, {52 / 255.0f, 58 / 255.0f, 72 / 255.0f}, 0.05f)) << text(timerBack);
    EXPECT_EQ(timer.digits->getText(), "01:01:01");
    // The button's body in its out colour, left of the caption.
    Color body = at(button.button->getRectTransform(), {-180, 0});
    EXPECT_TRUE(near(body, button.button->getOutColor(), 0.03f)) << text(body);
    // The current player's row (2nd) green, the first grey, inside the masked view.
    auto& rows = table.table->getRows();
    ASSERT_EQ(rows.size(), 20u);
    Color current = at(rows[1]->getRectTransform(), {-200, 20});
    EXPECT_TRUE(near(current, {0x86 / 255.0f, 0xE2 / 255.0f, 0x8F / 255.0f}, 0.03f)) << text(current);
    Color other = at(rows[0]->getRectTransform(), {-200, 20});
    EXPECT_TRUE(near(other, {0xED / 255.0f, 0xED / 255.0f, 0xED / 255.0f}, 0.03f)) << text(other);
    // The last row lies below the view: the mask leaves the window's frame colour there.
    Engine::Vector3 lastRow = rows[19]->getRectTransform().localToWorld({-200, 0, 0});
    auto corners = table.viewport->getWorldCorners();
    ASSERT_LT(lastRow.y, corners[0].y);
}

} // namespace
