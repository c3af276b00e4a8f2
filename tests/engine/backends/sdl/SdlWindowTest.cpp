#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/WindowLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/NullSystemServices.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Engine::SdlWindow;
using Engine::WindowLoop;

// Counts frames and remembers the focus notices the game's components get.
struct Probe : Engine::Component {
    std::vector<float> frames;
    std::vector<bool> focus;
    void onUpdate(float deltaTime) override { frames.push_back(deltaTime); }
    void onFocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
};

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::useHeadlessSdlDrivers();
        auto created = SdlWindow::create({});
        ASSERT_TRUE(created);
        window = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        probe = Engine::Object::create("Probe")->addComponent<Probe>();
        loop = std::make_unique<WindowLoop>(*host, *window);
    }

    void windowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window->getWindow());
        event.window.event = what;
        window->handleEvent(event);
    }

    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        window->handleEvent(event);
    }

    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        window->handleEvent(event);
    }

    void typed(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        window->handleEvent(event);
    }

    // A panel on the canvas, on screen after two ticks; the time of the last one.
    double standStill() {
        stillCanvas = Engine::UI::Canvas::create();
        Engine::UI::RectTransform::createObject("Panel", stillCanvas)->addComponent<Engine::UI::Image>();
        loop->tick(1.0);
        loop->tick(1.0 + 1.0 / 60.0);
        return 1.0 + 1.0 / 60.0;
    }

    // The window is 540x960, so the canvas of 1080 layout units draws at half size.
    TestSupport::SettingsOverride screen{[](Engine::Settings& s) {
        s.screenWidth = 540;
        s.screenHeight = 960;
        s.layoutWidth = 1080.0f;
        s.layoutMinHeight = 1920.0f;
    }};
    SdlWindow* window = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Probe> probe;
    std::unique_ptr<WindowLoop> loop;
    std::shared_ptr<Engine::Object> stillCanvas;
};

TEST_F(SdlWindowTest, OpensPhoneShapedByDefault) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->getWindow(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_NE(window->getRenderer(), nullptr);
}

TEST(SdlWindow, IsTitledAsItsOptionsSay) {
    TestSupport::useHeadlessSdlDrivers();
    SdlWindow::Options options;
    options.title = "Demo";
    auto window = SdlWindow::create(options);
    ASSERT_TRUE(window);
    EXPECT_STREQ(SDL_GetWindowTitle(window->getWindow()), "Demo");
}

TEST_F(SdlWindowTest, TheLoopCapsAFramesDeltaAtAThirdOfASecondAndScalesIt) {
    EXPECT_TRUE(loop->tick(10.0));
    EXPECT_TRUE(loop->tick(10.25));
    EXPECT_TRUE(loop->tick(15.0));
    loop->setTimeScale(0.5f);
    EXPECT_TRUE(loop->tick(15.1));
    ASSERT_EQ(probe->frames.size(), 4u);
    EXPECT_FLOAT_EQ(probe->frames[0], 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(probe->frames[1], 0.25f);
    EXPECT_FLOAT_EQ(probe->frames[2], 1.0f / 3.0f);
    EXPECT_NEAR(probe->frames[3], 0.05f, 1e-5f);
    // Tests that step the host directly are not capped.
    host->step(2.0f);
    EXPECT_FLOAT_EQ(probe->frames.back(), 2.0f);
}

TEST_F(SdlWindowTest, AMinimisedWindowRunsNoFramesAndItsTimeIsNotCarriedOver) {
    loop->tick(1.0);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(loop->tick(2.0));
    EXPECT_FALSE(loop->tick(60.0));
    EXPECT_EQ(probe->frames.size(), 1u);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop->tick(61.0));
    ASSERT_EQ(probe->frames.size(), 2u);
    EXPECT_FLOAT_EQ(probe->frames[1], 1.0f / 60.0f);
}

TEST_F(SdlWindowTest, WindowFocusBecomesTheApplicationsFocusAtTheNextInputStep) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(window->hasFocus());
    EXPECT_TRUE(probe->focus.empty());
    host->step(0.1f);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host->step(0.1f);
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
}

TEST_F(SdlWindowTest, TheMouseIsThePointerAndKeysReachTheInputStep) {
    mouse(SDL_MOUSEMOTION, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    EXPECT_TRUE(window->isPointerDown());
    mouse(SDL_MOUSEBUTTONUP, 32, 41);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xD0\xB4", sizeof(text.text.text));
    window->handleEvent(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    window->handleEvent(key);
    host->step(0.1f);
    using Kind = SdlWindow::InputEvent::Kind;
    const auto& input = window->getInput();
    ASSERT_EQ(input.size(), 5u);
    EXPECT_EQ(input[0].kind, Kind::pointerMove);
    EXPECT_EQ(input[0].position, (Engine::Vector2{30.0f, 40.0f}));
    EXPECT_EQ(input[1].kind, Kind::pointerDown);
    EXPECT_EQ(input[2].kind, Kind::pointerUp);
    EXPECT_EQ(input[2].position, (Engine::Vector2{32.0f, 41.0f}));
    EXPECT_EQ(input[3].text, "\xD0\xB4");
    EXPECT_EQ(input[4].kind, Kind::submit);
    host->step(0.1f);
    EXPECT_TRUE(window->getInput().empty());
}

TEST_F(SdlWindowTest, AClickOfTheMouseClicksTheButtonUnderIt) {
    auto canvas = Engine::UI::Canvas::create();
    auto button = Engine::UI::RectTransform::createObject("Button", canvas);
    auto* rect = Engine::UI::RectTransform::of(button);
    rect->setAnchoredPosition({0.0f, 400.0f});  // above the middle: y runs up on the canvas
    rect->setSizeDelta({200.0f, 200.0f});
    button->addComponent<Engine::UI::Image>();
    int clicks = 0;
    button->addComponent<Engine::UI::Button>()->addClickListener([&] { ++clicks; });
    host->step(0.1f);
    // Canvas y 400 units above the centre is 200 pixels above it: window row 480 - 200.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 280);
    host->step(0.1f);
    mouse(SDL_MOUSEBUTTONUP, 270, 280);
    host->step(0.1f);
    EXPECT_EQ(clicks, 1);
    // The same point mirrored below the centre misses.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 680);
    host->step(0.1f);
    mouse(SDL_MOUSEBUTTONUP, 270, 680);
    host->step(0.1f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlWindowTest, TypedTextGoesToTheFocusedInputFieldAndEnterSubmitsIt) {
    auto canvas = Engine::UI::Canvas::create();
    auto fieldObject = Engine::UI::RectTransform::createObject("Name", canvas);
    Engine::UI::RectTransform::of(fieldObject)->setSizeDelta({600.0f, 120.0f});
    fieldObject->addComponent<Engine::UI::Image>();
    auto field = fieldObject->addComponent<Engine::UI::InputField>();
    std::string submitted;
    field->addSubmitListener([&](const std::string& text) { submitted = text; });
    host->step(0.1f);
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    mouse(SDL_MOUSEBUTTONUP, 270, 480);
    host->step(0.1f);
    typed("\xD0\xB4\xD0\xBE\xD0\xBC");
    typed("x");
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    host->step(0.1f);
    EXPECT_EQ(submitted, "\xD0\xB4\xD0\xBE\xD0\xBC");
}

// Slides its rectangle a pixel a frame while running, as a tween would: two units in the
// phone-shaped window, drawn at half the layout's size (half a pixel would show on every
// other frame only, pictures standing on whole pixels).
struct Slider : Engine::Component {
    bool isRunning = false;
    void onUpdate(float) override {
        if (!isRunning) return;
        auto* rect = Engine::UI::RectTransform::of(object());
        rect->setAnchoredPosition(rect->getAnchoredPosition() + Engine::Vector2{2.0f, 0.0f});
    }
};

TEST_F(SdlWindowTest, AnIdleWindowPresentsNothingNewWhileARunningAnimationPresentsEveryTick) {
    auto canvas = Engine::UI::Canvas::create();
    auto panel = Engine::UI::RectTransform::createObject("Panel", canvas);
    Engine::UI::RectTransform::of(panel)->setSizeDelta({200.0f, 200.0f});
    panel->addComponent<Engine::UI::Image>();
    auto slider = panel->addComponent<Slider>();
    double at = 1.0;
    loop->tick(at);
    const std::uint64_t shown = window->getPresentCount();
    EXPECT_GE(shown, 1u);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(loop->tick(at += 1.0 / 60.0));
    EXPECT_EQ(window->getPresentCount(), shown);
    EXPECT_EQ(probe->frames.size(), 11u);

    slider->isRunning = true;
    for (int i = 1; i <= 10; ++i) {
        loop->tick(at += 1.0 / 60.0);
        EXPECT_EQ(window->getPresentCount(), shown + static_cast<std::uint64_t>(i));
    }
    slider->isRunning = false;
    loop->tick(at += 1.0 / 60.0);
    loop->tick(at += 1.0 / 60.0);
    EXPECT_EQ(window->getPresentCount(), shown + 10u);
}

TEST_F(SdlWindowTest, InputWakesAnIdleLoopAtOnceAndPresentsAFrame) {
    double at = standStill();
    const std::uint64_t shown = window->getPresentCount();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window->getWindow());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 100;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    // A frame begun just now would otherwise sleep most of a sixtieth of a second.
    EXPECT_TRUE(WindowLoop::waitForNextFrame(WindowLoop::now()));
    loop->tick(at += 0.001);
    EXPECT_TRUE(window->isPointerDown());
    EXPECT_EQ(window->getPresentCount(), shown + 1u);
    loop->tick(at += 1.0 / 60.0);
    EXPECT_EQ(window->getPresentCount(), shown + 1u);
}

TEST_F(SdlWindowTest, AWindowShownAgainOrExposedPresentsEvenWhenNothingChanged) {
    double at = standStill();
    std::uint64_t shown = window->getPresentCount();
    for (Uint8 what : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        windowEvent(what);
        loop->tick(at += 1.0 / 60.0);
        EXPECT_EQ(window->getPresentCount(), ++shown) << static_cast<int>(what);
    }
}

TEST_F(SdlWindowTest, ClosingTheWindowOrQuittingEndsTheLoop) {
    EXPECT_FALSE(window->isQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(loop->run(), 0);
    EXPECT_TRUE(window->isQuitRequested());
}

TEST_F(SdlWindowTest, TheGameQuittingEndsTheLoopAfterTheFrameThatAskedForIt) {
    auto services = std::make_shared<Engine::NullSystemServices>();
    Engine::Application::setServices(services);
    struct Quitter : Engine::Component {
        void onUpdate(float) override { Engine::Application::quit(); }
    };
    Engine::Object::create("Quitter")->addComponent<Quitter>();
    EXPECT_EQ(loop->run(), 0);
    EXPECT_EQ(probe->frames.size(), 1u);
    Engine::Application::setServices(nullptr);
}

} // namespace
