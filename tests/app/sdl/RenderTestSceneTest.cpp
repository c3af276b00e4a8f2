/*
 * Builds the render test scene on an offscreen SDL platform, runs it for a fixed number of frames
 * and compares chosen pixels with expected colours. Each expected point is given in an element's
 * own space and turned into a picture pixel through that element's live rectangle, so the checks
 * follow the layout. The colour checks take a pixel reader as a function, which lets one list of
 * probes judge both the in-process surface and a PNG written by the program in a child process. In
 * both cases the positions come from the scene that the fixture built.
 */
#include "app/RenderTestScene.h"
#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr int width = 1080;
constexpr int height = 1920;
// Both pictures are taken after this many frames: the fixture counts its steps to it and the child
// process gets it as its --frames value.
constexpr int frames = 30;

// The probes expect this colour where nothing may be drawn: in the ring's hole, past the turned
// square's side and where a row is clipped.
const Color background{0.08f, 0.09f, 0.15f};

struct Probe {
    std::string what;
    int x;
    int y;
    Color expected;
};

// Compares channel by channel and ignores alpha. The default tolerance of 0.03 is about 7 steps of
// 255, so 0.90 against 0.92 passes and 0.90 against 0.94 does not.
bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Draws the test scene headless and knows where its parts landed, from their rectangles.
class SdlUiRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the platform is created, because SDL chooses its drivers when it is
        // initialised.
        TestSupport::useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        ASSERT_TRUE(created);
        // The plain pointer is taken before the move below empties the unique_ptr. It is for use
        // only while the host lives.
        platform = created.get();
        host = std::make_unique<Engine::Host>(std::move(created));
        Lumetria::App::RenderTestScene::build();
        // Starting at 1 makes 29 steps here; the step after the draw request is the 30th, so the
        // picture shows the scene at the full frame count.
        for (int i = 1; i < frames; ++i) host->step(1.0f / 60.0f);
        platform->requestDraw();
        host->step(1.0f / 60.0f);
        ASSERT_TRUE(platform->hasDrawn());
    }

    // A point of an element's own space as a pixel of the picture (y from the top).
    std::pair<int, int> pixelOf(const std::string& path, Vector2 local) const {
        // World y grows upwards while picture rows count from the top, so y is flipped: world y 0
        // is row 1919 and world y 1919 is row 0. A path that isn't found records a failure and
        // yields pixel 0,0 instead of using a null rectangle, so the remaining probes still run.
        Engine::UI::Driver driver(*host);
        auto* rect = driver.findRect("Canvas/" + path);
        EXPECT_TRUE(rect) << path;
        if (!rect) return {0, 0};
        Engine::Vector3 world = rect->localToWorld(Engine::Vector3{local.x, local.y, 0.0f});
        return {static_cast<int>(std::lround(world.x)), height - 1 - static_cast<int>(std::lround(world.y))};
    }

    Probe probe(const std::string& what, const std::string& path, Vector2 local, Color expected) const {
        auto [x, y] = pixelOf(path, local);
        return {what, x, y, expected};
    }

    // Builds the list anew from the current rectangles on each call, so the scene must already be
    // laid out. The points sit well inside flat areas or just past an edge, where a misplaced or
    // unclipped element would change the colour.
    std::vector<Probe> probes() const {
        return {
            probe("picture, red quadrant", "Picture", {-100, 100}, {0.90f, 0.16f, 0.16f}),
            probe("picture, green quadrant", "Picture", {100, 100}, {0.16f, 0.78f, 0.24f}),
            probe("picture, blue quadrant", "Picture", {-100, -100}, {0.16f, 0.31f, 0.90f}),
            probe("picture, white quadrant", "Picture", {100, -100}, {0.96f, 0.96f, 0.96f}),
            probe("gradient, first colour at its start", "Gradient", {-198, 0}, {1.0f, 1.0f, 0.0f}),
            probe("gradient, half way", "Gradient", {0, 0}, {1.0f, 0.5f, 0.5f}),
            probe("gradient, second colour at its end", "Gradient", {198, 0}, {1.0f, 0.0f, 1.0f}),
            probe("turned square, centre", "Diamond", {0, 0}, {0.2f, 0.9f, 0.9f}),
            // In the square's own space: a point near its corner is inside, one past its side outside,
            // though on screen both lie within the square's unturned outline.
            probe("turned square, near its corner", "Diamond", {36, 36}, {0.2f, 0.9f, 0.9f}),
            probe("turned square, past its side", "Diamond", {45, 0}, background),
            probe("ring band", "Ring", {180, 0}, {1.0f, 0.55f, 0.1f}),
            probe("ring band, top", "Ring", {0, 180}, {1.0f, 0.55f, 0.1f}),
            probe("inside the ring", "Ring", {0, 0}, background),
            // Rows hang from their top edge: their own space runs from 0 down to -100.
            probe("list row in view", "List/Viewport/Content/Row4", {-380, -50}, {0.1f, 0.6f, 0.6f}),
            probe("list row in view, next one", "List/Viewport/Content/Row5", {-380, -50}, {0.6f, 0.3f, 0.6f}),
            probe("list viewport between rows", "List/Viewport/Content/Row4", {-380, -105}, {0.2f, 0.2f, 0.22f}),
            probe("list row scrolled out of the viewport is clipped", "List/Viewport/Content/Row8", {-380, -50}, background),
            probe("skeleton placeholder frame", "Loader", {-148, 0}, {0.95f, 0.8f, 0.2f}),
        };
    }

    // The bold Cyrillic word is white, the Latin one orange, and the Cyrillic one comes first.
    void expectCaption(const std::function<Color(int, int)>& pixel) const {
        // The local y of 70 is the upper edge and so gives the smaller row. The two corners
        // therefore bound a scan from top to bottom and left to right that leaves out x1 and y1.
        auto [x0, y0] = pixelOf("Caption", {-500, 70});
        auto [x1, y1] = pixelOf("Caption", {500, -70});
        const Color orange{1.0f, 0.533f, 0.0f};
        int white = 0;
        int orangeCount = 0;
        int lastWhite = -1;
        // Starts at the right end of the scan so that any orange pixel lowers it, just as
        // lastWhite starts at -1 to be raised by any white one.
        int firstOrange = x1;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = pixel(x, y);
                // The wider tolerance of 0.08, about 20 steps of 255, still counts slightly
                // blended glyph pixels. Pixels at the glyphs' edges that are mixed further with
                // what lies behind them fall into neither count.
                if (near(c, Color::white(), 0.08f)) {
                    ++white;
                    lastWhite = std::max(lastWhite, x);
                } else if (near(c, orange, 0.08f)) {
                    ++orangeCount;
                    firstOrange = std::min(firstOrange, x);
                }
            }
        }
        // The minimum counts prove that both words were really drawn. Without them the order check
        // below would pass on an empty caption, since -1 is less than x1.
        EXPECT_GT(white, 2000);
        EXPECT_GT(orangeCount, 1500);
        // Compares the rightmost white pixel with the leftmost orange one over all rows, so the
        // words may not overlap in any column.
        EXPECT_LT(lastWhite, firstOrange);
    }

    void expectProbes(const std::function<Color(int, int)>& pixel) const {
        // Uses EXPECT so that one run reports every probe that misses, each with its name, pixel
        // and both colours.
        for (const Probe& p : probes()) {
            Color got = pixel(p.x, p.y);
            EXPECT_TRUE(near(got, p.expected)) << p.what << " at " << p.x << "," << p.y << ": " << text(got)
                                               << " instead of " << text(p.expected);
        }
        expectCaption(pixel);
    }

    Engine::OffscreenPlatform* platform = nullptr;
    std::unique_ptr<Engine::Host> host;
    // As a member it is initialised before SetUp runs, so the host and the scene start with screen
    // settings that match the size of the offscreen surface.
    TestSupport::SettingsOverride screen{[](Engine::Settings& s) {
        s.screenWidth = width;
        s.screenHeight = height;
    }};
};

TEST_F(SdlUiRendererTest, TheTestSceneShowsEveryKindOfElementWhereItsRectangleIs) {
    expectProbes([this](int x, int y) { return platform->getPixel(x, y); });
}

TEST_F(SdlUiRendererTest, TheHeadlessScreenshotCommandWritesWhatTheRendererDraws) {
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir / "shot.png";
    std::string program = LUMETRIA_APP;
    std::string framesText = std::to_string(frames);
    std::string fileText = file.string();
    // Its saves in the test's own folder, never under the tester's HOME.
    std::string dataDir = "--data-dir=" + (dir / "data").string();
    // The array holds pointers into the strings above, which must stay alive and unchanged until
    // the spawn. The closing nullptr marks the end of the arguments.
    std::vector<char*> argv = {program.data(), const_cast<char*>("--headless"), const_cast<char*>("--screenshot"),
                               fileText.data(), const_cast<char*>("--frames"), framesText.data(),
                               const_cast<char*>("--screen=1080x1920"),
                               const_cast<char*>("--scene=RenderTest"), dataDir.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number directly, with 0 for success. The child gets the test's
    // own environment.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    // The picture may be read only after the child has ended. A child killed by a signal fails
    // WIFEXITED, and one that reports an error fails the exit status check.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SDL_Surface* loaded = IMG_Load(fileText.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The loaded PNG may have another pixel layout. RGBA32 puts the bytes in the order r, g, b, a
    // on every platform, which the reader below relies on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, width);
    EXPECT_EQ(shot->h, height);
    // The size checks above don't stop the test, so a picture of the wrong size still gets here
    // and reads must be kept within it. The clear colour returned outside is black to the
    // comparison and matches none of the probes, not even the background with its blue of 0.15.
    // Rows are stepped by pitch because SDL may pad them beyond four bytes a pixel.
    expectProbes([shot](int x, int y) {
        if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) return Color::clear();
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    });
    SDL_FreeSurface(shot);
}

} // namespace
