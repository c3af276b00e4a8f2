#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Rgb {
    int r, g, b;
};

// The loading screen during its stages, as the headless screenshot command draws it from an
// empty data folder: the logo (its drawn strip: the mark and the game's name) and the bar
// part-filled. Offline the file stages follow each other within frames, each moving the bar
// on towards its end in 15 s, so the fill is a short piece at the left.
TEST(StartScreenshot, TheLoadingScreenShowsTheLogoAndTheBarPartFilled) {
    TestSupport::TempDir dir;
    const std::filesystem::path file = dir.path() / "start.png";
    std::string program = LUMETRIA_APP;
    std::string fileText = file.string();
    std::string dataDir = "--data-dir=" + (dir.path() / "data").string();
    std::vector<char*> argv = {program.data(),
                               const_cast<char*>("--headless"),
                               const_cast<char*>("--screenshot"),
                               fileText.data(),
                               const_cast<char*>("--frames"),
                               const_cast<char*>("160"),
                               const_cast<char*>("--screen=1080x1920"),
                               dataDir.data(),
                               nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SDL_Surface* loaded = IMG_Load(fileText.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1080);
    ASSERT_EQ(shot->h, 1920);
    auto at = [shot](int x, int y) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    auto near = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12; };
    // The style's backdrop: navy, lighter towards the logo, never a flat plate or a placeholder.
    auto isBackdrop = [](Rgb c) { return c.r < 100 && c.g < 110 && c.b >= 45 && c.b < 150 && c.b > c.r; };
    const Rgb background{26, 31, 51};
    const Rgb track{51, 56, 82};
    const Rgb fill{252, 199, 51};
    const Rgb plate{247, 240, 224};
    const Rgb star{199, 133, 13};

    // The screen's backdrop in its corner, far from everything, is the style's background.
    EXPECT_TRUE(near(at(40, 40), background));
    // The logo: its strip's frame, 900 x 450 centred 250 above the middle. The mark on its
    // left is a light plate with the star in the middle; no placeholder frame around it.
    EXPECT_TRUE(near(at(240, 770), plate));
    EXPECT_TRUE(near(at(240, 710), star));
    EXPECT_TRUE(isBackdrop(at(540 - 445, 710)));
    EXPECT_TRUE(isBackdrop(at(540 + 445, 900)));
    // The bar: the menu's star bar, 840 wide and 72 high, 450 below the middle; its gold fill,
    // inset 12 and round at its ends, begun at the left and far from the end.
    const int barY = 960 + 450;
    EXPECT_TRUE(near(at(540 - 420 + 12 + 24, barY), fill));
    EXPECT_TRUE(near(at(540 + 380, barY), track));
    SDL_FreeSurface(shot);
}

} // namespace
