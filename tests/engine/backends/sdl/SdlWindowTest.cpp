/*
 * Drives an SdlWindow, the Host that owns it and the WindowLoop over both, using SDL's headless
 * drivers so no real display is needed. The fixture feeds events in two ways: its helpers pass
 * them straight to handleEvent, while a few tests go through SDL itself by pushing an event or
 * resizing the window, which the loop then has to pick up. What the window collects takes effect
 * at the next step or tick, so tests send input, advance a frame and only then look. Time is
 * passed to tick as plain seconds, which makes frame deltas exact and independent of the machine's
 * speed. Checks read the probe component, the window's state, or its count of presented frames.
 * Placement is covered apart from the fixture, by calling SdlWindow::place with numbers.
 */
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
#include "support/LogCapture.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Engine::SdlWindow;
using Engine::WindowLoop;

// Counts frames and remembers the focus notices the game's components get.
struct Probe : Engine::Component {
    // One entry per update, holding the delta the component was handed after the loop's cap and
    // time scale; the size is therefore the number of frames run.
    std::vector<float> frames;
    std::vector<bool> focus;
    void onUpdate(float deltaTime) override { frames.push_back(deltaTime); }
    void onFocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
};

// Builds a fresh window, host, probe and loop for each test. The host owns the window, and the
// loop is built on references to both, so neither may go before the loop does.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drivers have to be chosen before the window is created, since creating it is what
        // needs a video driver.
        TestSupport::useHeadlessSdlDrivers();
        SdlWindow::Options options;
        options.width = 540;
        options.height = 960;
        options.isResizable = true;
        auto created = SdlWindow::create(options);
        // A fatal failure here leaves SetUp early and GoogleTest skips the test body, so tests can
        // use window and loop without checking them for null.
        ASSERT_TRUE(created);
        // Taken before the move below: afterwards created is empty and the host is the owner.
        window = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        probe = Engine::Object::create("Probe")->addComponent<Probe>();
        loop = std::make_unique<WindowLoop>(*host, *window);
    }

    // Skips SDL's queue, so the window has seen the event when this returns. The window's own ID
    // is filled in, as SDL would do for an event meant for it.
    void windowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window->getWindow());
        event.window.event = what;
        window->handleEvent(event);
    }

    // Expects a motion, button down or button up type. SDL_Event is a union, so the position goes
    // into the member that belongs to the type; presses and releases are those of the left button.
    // Positions are window pixels with y running down.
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

    // Sends the press only, with no key-up after it; the submit and backspace tests rely on the
    // press alone.
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        window->handleEvent(event);
    }

    // The event holds a fixed array, so SDL_strlcpy cuts longer text short and still ends it with
    // a zero. Keep test strings within that array.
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
        // Callers count on from this time, so their next tick moves forward, and they read the
        // present count only now, when the panel's own first drawing is already in it.
        return 1.0 + 1.0 / 60.0;
    }

    // The window is 540x960, so the canvas of 1080 layout units draws at half size.
    TestSupport::SettingsOverride screen{[](Engine::Settings& s) {
        // This member is declared first, so it is constructed before the host and loop and
        // destroyed after them.
        s.screenWidth = 540;
        s.screenHeight = 960;
        s.layoutWidth = 1080.0f;
        s.layoutMinHeight = 1920.0f;
    }};
    // Not owned: points into the window held by host and is valid only as long as host is.
    SdlWindow* window = nullptr;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<Probe> probe;
    // Declared after host, so it is destroyed first, while the host and window it was built on
    // still exist.
    std::unique_ptr<WindowLoop> loop;
    std::shared_ptr<Engine::Object> stillCanvas;
};

// SetUp leaves options.fit alone, so this also pins down that the default keeps the size asked
// for.
TEST_F(SdlWindowTest, OpensAtTheSizeAskedForWithoutFitting) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->getWindow(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(window->getWidth(), 540);
    EXPECT_EQ(window->getHeight(), 960);
    EXPECT_NE(window->getRenderer(), nullptr);
}

// One row of the table below. The fields from width to area are the arguments of SdlWindow::place,
// and name is printed when the row fails.
struct Placing {
    const char* name;
    int width;
    int height;
    SdlWindow::Fit fit;
    int margin;
    SdlWindow::Frame frame;
    // Need not start at 0,0: a second display has its own origin, which has to be added to the
    // result.
    SdlWindow::Box area;
    // The window's inside, without its frame. With a frame 5 wide on the left and 23 high on top,
    // the frame's own corner is 5 left of and 23 above this box.
    SdlWindow::Box expected;
};

// Within the usable area less the margin and the window manager's frame, the shape kept and the
// whole frame centred; a side that does not divide evenly is rounded down.
TEST(SdlWindow, APlaceIsFittedToTheUsableAreaWithItsFrameAroundIt) {
    using Fit = SdlWindow::Fit;
    const SdlWindow::Frame none{};
    const SdlWindow::Frame titled{5, 23, 5, 5};
    const SdlWindow::Box laptop{0, 0, 1366, 768};
    // Worked through for the second row: 768 less two margins of 24 leaves 720, less the frame's
    // 23 and 5 leaves 692, and 692 * 1080 / 1920 = 389.25 gives a width of 389. With its frame
    // that is 399 wide, centred at (1366 - 399) / 2 = 483, and the window starts 5 further in, at
    // 488. In the last row the margins exceed the area, and the size stops at 1 by 1 instead of
    // going to zero or below.
    const Placing cases[] = {
        {"a portrait window fills a laptop's height", 1080, 1920, Fit::fill, 24, none, laptop, {480, 24, 405, 720}},
        {"the frame takes its room too", 1080, 1920, Fit::fill, 24, titled, laptop, {488, 47, 389, 692}},
        {"a task bar's room is not the window's", 1080, 1920, Fit::fill, 24, titled, {0, 0, 1366, 736}, {497, 47, 371, 660}},
        {"the area of a second display", 9, 16, Fit::fill, 0, none, {1920, 100, 1280, 1024}, {2272, 100, 576, 1024}},
        {"a small size is filled up", 90, 160, Fit::fill, 24, none, {0, 0, 1280, 1024}, {365, 24, 549, 976}},
        {"a landscape window fills a portrait screen's width", 1920, 1080, Fit::fill, 10, none, {0, 0, 768, 1366}, {10, 473, 748, 420}},
        {"a size too tall is scaled down", 1080, 1920, Fit::shrink, 24, none, {0, 0, 1280, 1024}, {365, 24, 549, 976}},
        {"a size too wide is scaled down", 3000, 1000, Fit::shrink, 0, none, {0, 0, 1500, 1000}, {0, 250, 1500, 500}},
        {"a size that fits is kept", 450, 800, Fit::shrink, 24, titled, {0, 0, 1280, 1024}, {415, 121, 450, 800}},
        {"without fitting, a size too tall is centred off the screen", 540, 960, Fit::none, 24, none, laptop,
         {413, -96, 540, 960}},
        {"no room left still gives a window", 1080, 1920, Fit::fill, 500, none, laptop, {682, 383, 1, 1}},
    };
    for (const Placing& c : cases) {
        const SdlWindow::Box box = SdlWindow::place(c.width, c.height, c.fit, c.margin, c.frame, c.area);
        // Compared as vectors so that a failure prints all four numbers of both boxes together.
        EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}),
                  (std::vector<int>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.name;
    }
}

// On the display it opens on (the offscreen driver's one): as large as the shape allows there.
TEST(SdlWindow, AFilledWindowTakesTheLargestOfItsShapeThatTheDisplayHolds) {
    // No fixture here, so the test has to select the headless drivers itself before it creates a
    // window.
    TestSupport::useHeadlessSdlDrivers();
    SdlWindow::Options options;
    options.width = 9;
    options.height = 16;
    options.fit = SdlWindow::Fit::fill;
    options.margin = 24;
    auto window = SdlWindow::create(options);
    ASSERT_TRUE(window);
    SDL_Rect usable{};
    // The display's size belongs to the driver, so it is asked for instead of being written down
    // as numbers.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window->getWindow(), &x, &y);
    // The empty frame says that the headless window has no border. Options of 9 by 16 serve only
    // as a shape here, since filling scales them up.
    const SdlWindow::Box expected = SdlWindow::place(9, 16, SdlWindow::Fit::fill, 24, {}, {usable.x, usable.y, usable.w, usable.h});
    EXPECT_EQ((std::vector<int>{x, y, window->getWidth(), window->getHeight()}),
              (std::vector<int>{expected.x, expected.y, expected.width, expected.height}));
    // Checked without place(), so an error there cannot hide in both sides: height is the side
    // that limits this shape, and 48 is the margin of 24 above and below.
    EXPECT_EQ(window->getHeight(), usable.h - 48);
}

TEST(SdlWindow, AnIconThatDoesNotLoadIsLoggedAndTheWindowOpensWithout) {
    TestSupport::useHeadlessSdlDrivers();
    TestSupport::LogCapture log;
    SdlWindow::Options options;
    options.iconPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources/Sprites/UI/TitleIcon.png";
    EXPECT_TRUE(SdlWindow::create(options));
    // Has to come before the second window is created, because that one adds a warning to the same
    // log.
    EXPECT_EQ(log.count(Engine::Log::Type::warning), 0u);
    options.iconPath = "/nonexistent/icon.png";
    EXPECT_TRUE(SdlWindow::create(options));
    EXPECT_TRUE(log.contains("the window goes without its icon \"/nonexistent/icon.png\"", Engine::Log::Type::warning));
}

TEST(SdlWindow, IsTitledAsItsOptionsSay) {
    TestSupport::useHeadlessSdlDrivers();
    SdlWindow::Options options;
    options.title = "Demo";
    auto window = SdlWindow::create(options);
    ASSERT_TRUE(window);
    EXPECT_STREQ(SDL_GetWindowTitle(window->getWindow()), "Demo");
}

// The first tick has no earlier time to measure from and gets 1/60. After that 10.0 to 10.25 gives
// 0.25, 10.25 to 15.0 would give 4.75 and is cut to 1/3, and 15.0 to 15.1 at half speed gives
// 0.05.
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

// tick returns false while minimised and runs no update. After the restore the clock starts
// afresh: the frame at 61.0 gets 1/60, neither the 60 seconds since the last frame nor the 1
// second since the last refused tick.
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
    // The window knows at once, while components hear of it only from the step. The focus loss
    // sent twice yields a single notice, so the list ends up with two entries and not three.
    EXPECT_FALSE(window->hasFocus());
    EXPECT_TRUE(probe->focus.empty());
    host->step(0.1f);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host->step(0.1f);
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
}

// Five inputs come out of six events: the two moves in a row merge into one at the later position
// (30, 40), while the press, release, text and Enter each stay separate and in order.
TEST_F(SdlWindowTest, TheMouseIsThePointerAndKeysReachTheInputStep) {
    mouse(SDL_MOUSEMOTION, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    EXPECT_TRUE(window->isPointerDown());
    mouse(SDL_MOUSEBUTTONUP, 32, 41);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Bytes outside ASCII, to show that typed text arrives unchanged.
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
    // The input lasts for one step only; a step without new events leaves it empty, so nothing is
    // handled twice.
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
    // The middle of the window. The field of 600 by 120 units covers 300 by 60 pixels around it,
    // so the click lands inside and gives the field the focus that the typing needs.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    mouse(SDL_MOUSEBUTTONUP, 270, 480);
    host->step(0.1f);
    typed("\xD0\xB4\xD0\xBE\xD0\xBC");
    typed("x");
    // Takes back only the "x", so the text submitted also shows that typing, backspace and Enter
    // within one step are applied in the order they came.
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    host->step(0.1f);
    EXPECT_EQ(submitted, "\xD0\xB4\xD0\xBE\xD0\xBC");
}

// Slides its rectangle a pixel a frame while running, as a tween would: two units in the
// phone-shaped window, drawn at half the layout's size (half a pixel would show on every
// other frame only, pictures standing on whole pixels).
struct Slider : Engine::Component {
    // Starts off, so the panel stands still until the test has seen the idle ticks.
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
    // Read after the first tick, which has to draw the new panel; later counts are compared with
    // this one, as the first frame may present more than once.
    const std::uint64_t shown = window->getPresentCount();
    EXPECT_GE(shown, 1u);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(loop->tick(at += 1.0 / 60.0));
    EXPECT_EQ(window->getPresentCount(), shown);
    // Idle ticks still update the game: one first frame plus ten idle ones. Only the presenting is
    // left out.
    EXPECT_EQ(probe->frames.size(), 11u);

    slider->isRunning = true;
    for (int i = 1; i <= 10; ++i) {
        loop->tick(at += 1.0 / 60.0);
        EXPECT_EQ(window->getPresentCount(), shown + static_cast<std::uint64_t>(i));
    }
    slider->isRunning = false;
    // No slide happens in these two ticks, so the count stays at the ten presents of the running
    // phase.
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
    // Goes through SDL's queue and not the mouse helper, because it is a waiting event that has to
    // end the sleep.
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    // A frame begun just now would otherwise sleep most of a sixtieth of a second.
    EXPECT_TRUE(WindowLoop::waitForNextFrame(WindowLoop::now()));
    // Only a millisecond on, as the loop was woken early. This tick takes the press off the queue,
    // which the pointer check below confirms.
    loop->tick(at += 0.001);
    EXPECT_TRUE(window->isPointerDown());
    // The press hits no button and changes no picture, yet it brings one present; the tick after
    // it, without input, brings none.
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
        // Each of the three events is worth exactly one present, so the expected count goes up by
        // one per round.
        EXPECT_EQ(window->getPresentCount(), ++shown) << static_cast<int>(what);
    }
}

// The player resizes the window: from the next input step the host's screen, the drawn frame and
// the input's transform are the new size's.
TEST_F(SdlWindowTest, AResizedWindowLaysTheLayoutOutAgainAndPlacesInputByItsNewSize) {
    auto canvas = Engine::UI::Canvas::create();
    auto button = Engine::UI::RectTransform::createObject("Button", canvas);
    auto* rect = Engine::UI::RectTransform::of(button);
    rect->setAnchoredPosition({0.0f, 400.0f});
    rect->setSizeDelta({200.0f, 200.0f});
    button->addComponent<Engine::UI::Image>();
    int clicks = 0;
    button->addComponent<Engine::UI::Button>()->addClickListener([&] { ++clicks; });
    double at = 1.0;
    loop->tick(at);
    const std::uint64_t shown = window->getPresentCount();
    // Wide: the 1080 x 1920 layout is scaled by 540 / 1920 and centred, bands beside it.
    SDL_SetWindowSize(window->getWindow(), 1280, 540);
    loop->tick(at += 1.0 / 60.0);
    EXPECT_EQ(window->getWidth(), 1280);
    EXPECT_EQ(window->getHeight(), 540);
    EXPECT_EQ(Engine::Settings::get().screenWidth, 1280);
    EXPECT_EQ(Engine::Settings::get().screenHeight, 540);
    EXPECT_GT(window->getPresentCount(), shown);
    EXPECT_NE(window->getRenderer(), nullptr);
    // Canvas y 400 units above the centre is 400 * 540 / 1920 = 112.5 pixels above row 270.
    mouse(SDL_MOUSEBUTTONDOWN, 640, 158);
    loop->tick(at += 1.0 / 60.0);
    mouse(SDL_MOUSEBUTTONUP, 640, 158);
    loop->tick(at += 1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    // Where the button stood in the window as it was is empty now.
    mouse(SDL_MOUSEBUTTONDOWN, 270, 280);
    loop->tick(at += 1.0 / 60.0);
    mouse(SDL_MOUSEBUTTONUP, 270, 280);
    loop->tick(at += 1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlWindowTest, ClosingTheWindowOrQuittingEndsTheLoop) {
    EXPECT_FALSE(window->isQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before run() starts, so the loop finds it and returns; otherwise run() would go on
    // without end.
    SDL_PushEvent(&quit);
    EXPECT_EQ(loop->run(), 0);
    EXPECT_TRUE(window->isQuitRequested());
}

TEST_F(SdlWindowTest, TheGameQuittingEndsTheLoopAfterTheFrameThatAskedForIt) {
    auto services = std::make_shared<Engine::NullSystemServices>();
    // The services are shared by the whole process, so they are taken out again at the end of the
    // test; a quit request left in them would reach later tests.
    Engine::Application::setServices(services);
    struct Quitter : Engine::Component {
        void onUpdate(float) override { Engine::Application::quit(); }
    };
    Engine::Object::create("Quitter")->addComponent<Quitter>();
    EXPECT_EQ(loop->run(), 0);
    // The frame that asks to quit is still run to its end, and no second one starts.
    EXPECT_EQ(probe->frames.size(), 1u);
    Engine::Application::setServices(nullptr);
}

} // namespace
