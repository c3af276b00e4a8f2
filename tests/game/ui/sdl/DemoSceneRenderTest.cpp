/*
 * Builds one canvas with five toolkit elements on an offscreen SDL platform, runs their animations
 * and reads back the resulting frame. The fixture's set-up does the work in order: create platform
 * and host, build the elements, start the animations, step the host for half a second and draw the
 * last frame. The test only inspects what that left behind, comparing positions, scale and
 * progress with expected values and sampled pixels with the colours the elements were given.
 * Samples are named in an element's own coordinates and turned into picture pixels by the `at`
 * helpers, so the checks depend on the sizes chosen in the set-up.
 */
#include "data/time/Manager.h"
#include "engine/anim/Animator.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "ui/LinearGradient.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/notification/NotificationController.h"
#include "ui/start/ProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;
using Effect = Game::UI::Anim::EmergenceAndDisappearance::Effect;

constexpr int width = 1080;
constexpr int height = 1920;

const Color buttonColor{0.9f, 0.2f, 0.2f};
const Color panelColor{0.2f, 0.8f, 0.3f};
const Color bannerColor{0.95f, 0.95f, 0.95f};
const Color barColor{0.25f, 0.25f, 0.3f};
const Color fillColor{1.0f, 0.6f, 0.1f};
const Color gradientStart{1.0f, 1.0f, 0.0f};
const Color gradientEnd{0.0f, 0.0f, 1.0f};

// Each channel is compared on its own and alpha is ignored. A tolerance of 0.03 is about 7 steps
// of an 8-bit channel.
bool near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The local pointer to the object is gone on return, so the reference stays valid only while the
// parent's tree keeps the object alive.
Engine::UI::RectTransform& box(const std::string& name, const std::shared_ptr<Engine::Object>& parent, Vector2 position, Vector2 size,
                               Color color) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    object->addComponent<Engine::UI::Image>()->setColor(color);
    return rect;
}

void animate(const std::shared_ptr<Engine::Object>& object) { Game::UI::Anim::ElementClips::addAnimator(object); }

// Returns a fresh value on each call, so the banner can change its starting visibility without
// altering the settings of the button or the panel.
Game::UI::Anim::Base::Settings stock() {
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    return settings;
}

// The toolkit's elements drawn headless the way a screen shows them: a button sliding in
// from the left, a panel popping, a gradient, the banner and a loading bar at half.
class DemoSceneRenderTest : public ::testing::Test {
protected:
    // A failed ASSERT here leaves the set-up at once, and GoogleTest then skips the test body, so
    // the body may rely on the pointers being set.
    void SetUp() override {
        // SDL settles on its drivers when it is initialised, so this has to come before the
        // platform is created.
        TestSupport::useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        // Ownership moves to the host on the next line; this raw pointer is valid only as long as
        // the host lives.
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        auto canvas = Engine::UI::Canvas::create("Canvas");

        auto& button = box("Button", canvas, {0, 500}, {400, 150}, buttonColor);
        animate(button.getObject());
        slide = button.getObject()->addComponent<Game::UI::Anim::EmergenceAndDisappearance>(Effect{}, stock());

        auto& panel = box("Panel", canvas, {0, 150}, {300, 300}, panelColor);
        animate(panel.getObject());
        Effect pop;
        pop.emergenceAndDisappearanceAnimType = Game::Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
        popping = panel.getObject()->addComponent<Game::UI::Anim::EmergenceAndDisappearance>(pop, stock());

        auto& gradient = box("Gradient", canvas, {0, -200}, {600, 120}, Color::white());
        gradient.getObject()->getComponent<Engine::UI::Image>()->setMaterial(std::make_shared<Engine::UI::Material>("UI/LinearGradient"));
        Game::UI::LinearGradient::Settings colours;
        colours.startingColor = gradientStart;
        colours.endingColor = gradientEnd;
        gradient.getObject()->addComponent<Game::UI::LinearGradient>(colours);

        auto& bannerRect = box("Banner", canvas, {0, 800}, {900, 120}, bannerColor);
        bannerRect.getObject()->addComponent<Engine::UI::CanvasGroup>();
        animate(bannerRect.getObject());
        auto label = Engine::UI::RectTransform::createObject("Label", bannerRect.getObject());
        auto& labelRect = *Engine::UI::RectTransform::of(label);
        // Anchored to all four corners with no size of its own, the label covers the whole banner,
        // and the caption is centred in it.
        labelRect.setAnchors({0, 0}, {1, 1});
        labelRect.setSizeDelta({0, 0});
        auto caption = label->addComponent<Engine::UI::Text>();
        caption->setColor({0.1f, 0.1f, 0.15f});
        caption->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        caption->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        auto bannerSettings = stock();
        bannerSettings.animVisibilityState = Game::Enums::UI::Anim::VisibilityState::hidden;
        banner = bannerRect.getObject()->addComponent<Game::UI::Notification::NotificationController>(caption.get(), bannerSettings);

        auto& bar = box("Bar", canvas, {0, -500}, {840, 30}, barColor);
        auto fillObject = Engine::UI::RectTransform::createObject("Fill", bar.getObject());
        auto& fill = *Engine::UI::RectTransform::of(fillObject);
        // Both anchors and the pivot lie on the bar's left edge, so the fill starts with no width
        // at the bar's full height, and width it gains extends to the right.
        fill.setAnchors({0, 0}, {0, 1});
        fill.setPivot({0, 0.5f});
        fill.setSizeDelta({0, 0});
        fillObject->addComponent<Engine::UI::Image>()->setColor(fillColor);
        progressBar = bar.getObject()->addComponent<Game::UI::Start::ProgressBar>(Game::UI::Start::ProgressBar::Settings{&bar, &fill});

        host->step(1.0f / 60.0f);
        slide->init();
        slide->showAnim();
        popping->showAnim();
        banner->init();
        banner->showAnim(std::string("Word found"));
        progressBar->setProgress(0.5f, 0.25f);
        // These 29 steps and the drawn one below make 30 / 60 = 0.5 s since the animations
        // started. The checks expect finished motion, so a longer animation needs more steps here.
        for (int i = 0; i < 29; ++i) host->step(1.0f / 60.0f);
        platform->requestDraw();
        host->step(1.0f / 60.0f);
        ASSERT_TRUE(platform->hasDrawn());
        const char* folder = LUMETRIA_TEST_OUTPUT_DIR;
        picture = std::filesystem::path(folder) / "ui-demo-scene.png";
        ASSERT_TRUE(platform->savePng(picture.string()));
    }

    // A point of an element's own space as a pixel of the picture (y from the top).
    Color at(const Game::UI::Base& element, Vector2 local) const {
        Engine::Vector3 world = element.getRectTransform().localToWorld({local.x, local.y, 0.0f});
        // World y grows upwards while picture rows count from the top: with a height of 1920,
        // world y 1460 becomes row 1920 - 1 - 1460 = 459.
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }
    // The same mapping for a bare rectangle, used for the gradient and the bar.
    Color at(const Engine::UI::RectTransform& rect, Vector2 local) const {
        Engine::Vector3 world = rect.localToWorld({local.x, local.y, 0.0f});
        return platform->getPixel(static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y)));
    }

    Engine::OffscreenPlatform* platform = nullptr;
    // Members are destroyed in reverse order, so the element pointers below are released before
    // the host.
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Game::UI::Anim::EmergenceAndDisappearance> slide;
    std::shared_ptr<Game::UI::Anim::EmergenceAndDisappearance> popping;
    std::shared_ptr<Game::UI::Notification::NotificationController> banner;
    std::shared_ptr<Game::UI::Start::ProgressBar> progressBar;
    std::filesystem::path picture;
};

TEST_F(DemoSceneRenderTest, DrawsEachElementWhereItsAnimationLeftIt) {
    EXPECT_TRUE(std::filesystem::exists(picture));
    // Slid in: back at the middle of the screen, nothing left at the edge it came from.
    EXPECT_NEAR(slide->getGlobalX(), 540.0f, 1e-3f);
    Color button = at(*slide, {0, 0});
    EXPECT_TRUE(near(button, buttonColor, 0.03f)) << text(button);
    // The button is 400 wide about x 540, from 340 to 740, so x 5 on its row must show something
    // else.
    Color edge = platform->getPixel(5, height - 1 - static_cast<int>(std::lround(slide->getGlobalY())));
    EXPECT_FALSE(near(edge, buttonColor, 0.1f)) << text(edge);
    // Popped to full size: its corner region is drawn too.
    EXPECT_EQ(popping->getScale(), (Vector2{1, 1}));
    // The panel reaches 150 from its middle, so 140 is 10 inside the corners. The points follow
    // the panel's own transform, scale included, which is why full size is asserted separately
    // above.
    for (Vector2 p : {Vector2{0, 0}, Vector2{140, 140}, Vector2{-140, -140}}) {
        Color c = at(*popping, p);
        EXPECT_TRUE(near(c, panelColor, 0.03f)) << text(c);
    }
    // The fixture keeps no pointer to the gradient; it is found by name among the panel's
    // siblings, so the name must match the set-up.
    auto* gradient = Engine::UI::RectTransform::of(popping->object()->parent()->findChild("Gradient"));
    ASSERT_TRUE(gradient);
    // The gradient spans -300 to 300. Five units in from an end, a linear ramp has moved 5 / 600,
    // under 0.01, well within the 0.05 allowed.
    Color first = at(*gradient, {-295, 0});
    Color last = at(*gradient, {295, 0});
    EXPECT_TRUE(near(first, gradientStart, 0.05f)) << text(first);
    EXPECT_TRUE(near(last, gradientEnd, 0.05f)) << text(last);
    // The banner is up and holding.
    Color bannerPixel = at(*banner, {-400, 0});
    // Sampled 50 units in from the banner's left edge, away from the centred caption, so that the
    // plate and not a glyph is read.
    EXPECT_TRUE(near(bannerPixel, bannerColor, 0.03f)) << text(bannerPixel);
    auto* bar = Engine::UI::RectTransform::of(progressBar->object());
    // The bar spans -420 to 420, and half progress puts the fill's end at 0; -210 and 210 are the
    // middles of the filled and the empty half.
    Color filled = at(*bar, {-210, 0});
    Color empty = at(*bar, {210, 0});
    EXPECT_FLOAT_EQ(progressBar->getProgress(), 0.5f);
    EXPECT_TRUE(near(filled, fillColor, 0.03f)) << text(filled);
    EXPECT_TRUE(near(empty, barColor, 0.03f)) << text(empty);
}

} // namespace
