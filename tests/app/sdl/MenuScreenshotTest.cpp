#include "support/ServerDouble.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

int brightness(Rgb c) { return c.r + c.g + c.b; }
bool near(Rgb a, Rgb b, int tolerance = 16) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The game's headless picture of what its window shows after that many frames, at 1080 x 1920,
// kept in the build folder for a look; its pixels as the test reads them.
class MenuScreenshot : public ::testing::Test {
protected:
    ~MenuScreenshot() override {
        if (shot_) SDL_FreeSurface(shot_);
    }
    void writeSaved(const std::string& fileName, const std::string& pairs) {
        std::filesystem::create_directories(dir_.path() / "data" / "Saved");
        TestSupport::writeBytes(dir_.path() / "data" / "Saved" / fileName, "\xEF\xBB\xBF\n" + pairs);
    }
    void takeShot(const std::string& name, int frames, std::vector<std::string> more) {
        const std::string file = (std::filesystem::path(LUMETRIA_BUILD_DIR) / name).string();
        std::vector<std::string> words = {LUMETRIA_APP, "--headless", "--screenshot", file, "--frames", std::to_string(frames),
                                          "--screen=1080x1920", "--data-dir=" + (dir_.path() / "data").string()};
        words.insert(words.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_TRUE(loaded) << IMG_GetError();
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_TRUE(shot_);
        ASSERT_EQ(shot_->w, 1080);
        ASSERT_EQ(shot_->h, 1920);
    }
    // A pixel at a share of the width from the left and of the height from the bottom, shifted by
    // canvas units.
    Rgb at(float x, float y, int dx = 0, int dy = 0) const {
        const int px = static_cast<int>(x * 1080.0f) + dx;
        const int py = 1920 - 1 - (static_cast<int>(y * 1920.0f) + dy);
        const auto* p = static_cast<const Uint8*>(shot_->pixels) + py * shot_->pitch + px * 4;
        return Rgb{p[0], p[1], p[2]};
    }

    TestSupport::TempDir dir_;
    SDL_Surface* shot_ = nullptr;
};

// A new player's menu opened first: the Play lesson darkens the menu half a second after it
// shows, Play stands lit under the lesson's window, whose plate holds the lesson's text.
TEST_F(MenuScreenshot, ThePlayLessonDarkensTheMenuAroundTheLitPlay) {
    takeShot("menu-play-lesson.png", 240, {"--scene=MainMenu"});
    if (HasFatalFailure()) return;
    const Rgb playFace{30, 131, 57};
    // Play's green face left of its caption, 30 % up.
    EXPECT_TRUE(near(at(0.5f, 0.3f, -250), playFace));
    // The menu around it under the dark: the logo's mark and the rating button are dim.
    EXPECT_LT(brightness(at(0.5f, 0.47f)), 240);
    EXPECT_LT(brightness(at(0.02f, 0.6f)), 120);
    // The lesson's window: its light plate beside the text, above Play.
    EXPECT_TRUE(near(at(0.5f, 0.6f, -400), Rgb{247, 240, 224}, 24));
}

// A returning player on level 11 with a running tournament, online: the tournament button
// stands in the row right of the rating, its face lit and its time on the plate under it.
TEST_F(MenuScreenshot, TheMenuAtLevel11ShowsTheTournamentsButton) {
    TestSupport::ServerDouble server;
    auto account = server.addAccount("device-abc");
    server.changeDocument(account.userID, [](nlohmann::json& d) {
        d["levelEn"]["number"] = 11;
        TestSupport::ServerDouble::passMenuLessons(d);
        d["username"] = "Ann";
    });
    server.setCurrentTime("2026 12 18 10 0 0");
    writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
    writeSaved("Common.txt", "languageID=en");
    std::filesystem::create_directories(dir_.path() / "data" / "Tournaments");
    TestSupport::writeBytes(dir_.path() / "data" / "Tournaments" / "EN.txt",
                            "\xEF\xBB\xBF" "1\n0\n2026 12 18 9 0 0\n0\nfalse\nfalse\n4\n2026 12 18 9 0 0\n");
    takeShot("menu-level11-tournament.png", 540, {"--server=" + server.baseUrl(), "--culture=en-US"});
    if (HasFatalFailure()) return;
    // The round faces of the row are white; the tournament's is there, right of the rating.
    const Rgb face = at(0.8f, 0.47f, -70, 0);
    EXPECT_GT(brightness(face), 600) << face.r << " " << face.g << " " << face.b;
    EXPECT_GT(brightness(at(0.5f, 0.47f, -70, 0)), 600);
    // Its stars tournament's cup in the middle: gold, not the face's white.
    const Rgb picture = at(0.8f, 0.47f, -20, 0);
    EXPECT_GT(picture.r, picture.b + 60) << picture.r << " " << picture.g << " " << picture.b;
    // The plate of its time under the face is dark.
    EXPECT_LT(brightness(at(0.8f, 0.47f, -100, -120)), 300);
}

} // namespace
