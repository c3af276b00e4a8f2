/*
 * Shows messages on a notification banner and checks its text size, how long it stays, what a
 * scene change does to it and how its plate fits the text. A message runs through a show clip, a
 * hold of one second and a hide clip, and the fixture notes when the show ends and the hide
 * starts. Time advances in fixed steps, so the measured hold is accurate to about a step. The
 * plate is checked apart from the fixture, on a banner made by the toolkit builder.
 */
#include "ui/notification/NotificationController.h"

#include "data/time/Manager.h"
#include "engine/core/Host.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/UiElements.h"
#include "support/UiScene.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Banner = Game::UI::Notification::NotificationController;

constexpr float dt = 0.05f;

// A banner on the stock element clips in a scene "Menu", with the frame timer kept beside it.
class NotificationControllerTest : public ::testing::Test {
protected:
    // Loading the scene \"Menu\" runs build, which fills in the text and the banner. After the
    // step both are ready for the test body.
    void SetUp() override {
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        scene.host().world().registerScene("Menu", [this] { build(); });
        scene.host().world().registerScene("Game", [] { Engine::Object::create("GameRoot"); });
        scene.host().world().loadScene("Menu");
        scene.host().step(dt);
    }
    void build() {
        auto canvas = Engine::UI::Canvas::create("MenuCanvas");
        Banner::Settings settings;
        settings.animations = Game::UI::Anim::ElementClips::animations();
        // The banner starts hidden, so the first message has to run the whole show clip.
        settings.animVisibilityState = Game::Enums::UI::Anim::VisibilityState::hidden;
        auto object = Engine::UI::RectTransform::createObject("Banner", canvas);
        object->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
        text = object->addComponent<Engine::UI::Text>();
        banner = object->addComponent<Banner>(text.get(), settings);
        banner->setShowAnimEndedEvent([this](Game::UI::Anim::Base&, const std::string&, float) {
            // Keeps the end of the first show only, so a later one cannot move the point from
            // which the hold is measured.
            if (showEndedAt < 0.0) showEndedAt = scene.host().getTime();
        });
        banner->setHideAnimStartedEvent([this](Game::UI::Anim::Base&, const std::string&, float) {
            ++hides;
            hideStartedAt = scene.host().getTime();
        });
    }
    // The small margin keeps rounding in the summed time from adding a step: 0.5 s is 10 steps of
    // 0.05.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.host().step(dt);
    }

    TestSupport::UiScene scene;
    std::shared_ptr<Engine::UI::Text> text;
    std::shared_ptr<Banner> banner;
    double showEndedAt = -1.0;
    double hideStartedAt = -1.0;
    int hides = 0;
};

TEST_F(NotificationControllerTest, InitSizesTheTextToTheScreen) {
    banner->init();
    // For a screen height of 1920 this is 63.36 / 0.72 = 88.
    EXPECT_NEAR(text->getFontSize(), 1920.0f * 0.033f / 0.72f, 1e-3f);
}

TEST_F(NotificationControllerTest, ASecondMessageInTheHoldReplacesTheTextWithoutLengtheningIt) {
    banner->showAnim(std::string("First"));
    run(0.5f);
    ASSERT_GE(showEndedAt, 0.0);
    banner->showAnim(std::string("Second"));
    EXPECT_EQ(text->getText(), "Second");
    run(1.5f);
    EXPECT_EQ(hides, 1);
    // The hold still counts from the end of the first show. Had the second message started it
    // anew, the gap would be longer than the second allowed here with its slack of 0.075.
    EXPECT_NEAR(hideStartedAt - showEndedAt, 1.0, dt * 1.5);
    run(0.5f);
    EXPECT_EQ(banner->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::hidden);
}

TEST_F(NotificationControllerTest, ASceneChangeDuringTheHoldLeavesOneLoggedErrorAndNothingElse) {
    banner->showAnim(std::string("Bye"));
    run(0.5f);
    ASSERT_GE(showEndedAt, 0.0);
    // The fixture's own handles are dropped, so that the weak pointer expires once neither the
    // scene nor the running flow holds the banner.
    std::weak_ptr<Banner> weak = banner;
    banner.reset();
    text.reset();
    TestSupport::LogCapture logs;
    scene.host().world().loadScene("Game");
    // Two seconds outlast the rest of the hold, so the flow wakes up, tries to hide a destroyed
    // banner and is refused with one error.
    run(2.0f);
    EXPECT_EQ(logs.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(logs.contains("hideAnim on destroyed element \"Banner\" refused", Engine::Log::Type::error));
    EXPECT_EQ(hides, 0);
    // The flow let go of the banner when it ended.
    EXPECT_TRUE(weak.expired());
}

// The scene's banner as the builder makes it: the plate takes the message's size with a margin
// all round, a short message one line, a long one wrapped within the banner's width.
TEST(NotificationControllerPlate, ThePlateFitsTheMessageWrappedWithinTheBannersWidth) {
    TestSupport::UiScene scene;
    auto& banner = Game::UI::ToolkitBuilder::banner(scene.canvasObject(), {0.0f, 0.0f}, 1000.0f);
    banner.init();
    auto* plate = Engine::UI::RectTransform::of(banner.getObject()->getChildren().front().get());
    auto text = banner.getObject()->getComponentInChildren<Engine::UI::Text>(true);
    ASSERT_TRUE(plate && text);
    // Read after init, which sets the font size; the plate's margins are multiples of it.
    const float fontSize = text->getFontSize();
    auto* textRect = Engine::UI::RectTransform::of(text->object());
    // The long message comes last because the line count after the loop is taken from the layout
    // it leaves behind.
    for (const char* message : {"Open", "That word is already open and so is every other word of this row"}) {
        SCOPED_TRACE(message);
        banner.showAnim(std::string(message));
        const Engine::Vector2 size = textRect->getSize();
        // The margin counts twice, once for each side.
        EXPECT_NEAR(plate->getSize().x, size.x + 2.0f * fontSize * Banner::plateMarginX, 1e-2f);
        EXPECT_NEAR(plate->getSize().y, size.y + 2.0f * fontSize * Banner::plateMarginY, 1e-2f);
        EXPECT_LE(plate->getSize().x, 1000.0f + 1e-2f);
        // Every line of the layout lies within the text's rectangle.
        for (const auto& line : text->getLayout().lines) EXPECT_LE(line.width, size.x + 1e-2f);
    }
    // The long one took more than a line, the short one its own width.
    EXPECT_GT(text->getLayout().lines.size(), 1u);
    // The plate is measured anew for each message, so after the long one it has to shrink again.
    banner.showAnim(std::string("Open"));
    EXPECT_LT(plate->getSize().x, 500.0f);
}

} // namespace
