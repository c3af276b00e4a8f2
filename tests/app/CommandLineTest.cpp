#include "tests/support/ChildProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Environment = std::map<std::string, std::optional<std::string>>;

// No display of any kind, and nothing of the tester's own that the game reads.
Environment clean(Environment more = {}) {
    Environment e = {{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     {"LUMETRIA_CULTURE", std::nullopt},
                     {"LUMETRIA_SCREEN", std::nullopt},
                     {"LUMETRIA_SEED", std::nullopt},
                     {"LUMETRIA_DATA_DIR", std::nullopt},
                     {"LUMETRIA_RESOURCES_DIR", std::nullopt},
                     {"LUMETRIA_SERVER_URL", std::nullopt},
                     {"LUMETRIA_LOG_SERVER_URL", std::nullopt},
                     {"LUMETRIA_ANALYTICS_KEY", std::nullopt}};
    for (auto& [name, value] : more) e[name] = value;
    return e;
}

struct Case {
    std::vector<std::string> arguments;
    Environment environment;
    int exitCode;
    // Must appear on stdout (when exitCode is 0) or stderr.
    std::vector<std::string> texts;
};

TEST(CommandLine, TheGameAnswersEachCommandLineWithItsExitCodeAndWhy) {
    TestSupport::TempDir data;
    const std::string closedServer = "http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::closedPort()) + "/";
    const Case cases[] = {
        {{"--cultre=ru-RU"}, {}, 2, {"unknown option \"--cultre\"", "usage: lumetria"}},
        {{"--bogus=1", "--headless"}, {}, 2, {"unknown option \"--bogus\"", "usage: lumetria"}},
        {{"--headless=yes"}, {}, 2, {"--headless takes no value", "usage: lumetria"}},
        {{"--screen=20000x20000", "--headless"}, {}, 2, {"--screen expects"}},
        {{"--frames", "0"}, {}, 2, {"--frames expects"}},
        {{"--frames=30"}, {}, 2, {"add --headless"}},
        {{"--headless", "--scene=Nowhere"}, {}, 2, {"no scene \"Nowhere\"", "PreStart", "RenderTest"}},
        {{"--screenshot", "x.png"}, {}, 2, {"add --headless"}},
        {{"--headless", "--group-url=ftp://example.org/"}, {}, 2, {"--group-url expects", "an http or https address"}},
        {{"--headless", "--server=notaurl"}, {}, 2, {"--server expects an http or https address, got \"notaurl\"", "usage: lumetria"}},
        {{"--headless"}, {{"LUMETRIA_SERVER_URL", "notaurl"}}, 2, {"LUMETRIA_SERVER_URL expects an http or https address"}},
        {{"--headless"}, {{"LUMETRIA_SEED", "x"}}, 2, {"LUMETRIA_SEED expects"}},
        {{"--headless"}, {{"LUMETRIA_SCREEN", "1x99999"}}, 2, {"LUMETRIA_SCREEN expects"}},
        {{"--headless"}, {{"LUMETRIA_CULTURE", "?"}}, 2, {"LUMETRIA_CULTURE expects"}},
        {{"--help"},
         {},
         0,
         {"usage: lumetria", "--headless", "--screenshot=FILE", "--frames=N", "--group-url=URL", "--analytics-key=KEY", "--server=URL",
          "--log-server=URL", "LUMETRIA_CULTURE",
          "LUMETRIA_SCREEN", "LUMETRIA_DATA_DIR", "LUMETRIA_RESOURCES_DIR", "LUMETRIA_SERVER_URL",
          "LUMETRIA_LOG_SERVER_URL", "LUMETRIA_SEED", "LUMETRIA_ANALYTICS_KEY"}},
        {{"--help"}, {}, 0, {"--scene=NAME", "PreStart, Start, MainMenu, Game, Victory, Backgrounds, RenderTest\n"}},
        {{"--version"}, {}, 0, {std::string("lumetria ") + LUMETRIA_VERSION + "\n"}},
        {{"--headless", "--data-dir", data.path().string(), "--seed", "7", "--analytics-key", "k", "--frames=30"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        {{"--headless", "--data-dir", data.path().string(), "--culture=en_US.UTF-8", "--frames=30"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        // Nothing listens there: every call fails at once and the game plays offline.
        {{"--headless", "--data-dir", data.path().string(), "--server=" + closedServer, "--frames=30"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        {{"--headless", "--data-dir", data.path().string(), "--scene=MainMenu", "--group-url=", "--frames=300"},
         {},
         0,
         {"scene \"MainMenu\" active at frame 0"}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.arguments) line += a + " ";
        auto result = TestSupport::runChild(LUMETRIA_APP, c.arguments, clean(c.environment), data.path());
        EXPECT_EQ(result.exitCode, c.exitCode) << line << "\n" << result.err;
        const std::string& shown = c.exitCode == 0 ? result.out : result.err;
        for (const auto& text : c.texts) EXPECT_NE(shown.find(text), std::string::npos) << line << "\n" << shown;
    }
}

#ifdef LUMETRIA_HAS_SDL
// SDL would fall back to a driver that shows nothing, and the game would run unseen.
TEST(CommandLine, WithoutADisplayTheWindowRunEndsAtOnceAndSaysWhy) {
    TestSupport::TempDir folder;
    const std::vector<std::string> lines[] = {{}, {"--headless=false"}, {"--screen", "100x100"}};
    for (const auto& arguments : lines) {
        for (const char* driver : {"", "offscreen", "dummy"}) {
            Environment environment = clean();
            if (*driver) environment["SDL_VIDEODRIVER"] = driver;
            auto result = TestSupport::runChild(LUMETRIA_APP, arguments, environment, folder.path());
            EXPECT_EQ(result.exitCode, 1) << driver;
            EXPECT_EQ(result.err, "lumetria: no display: run with --headless\n") << driver;
        }
    }
}
#endif

} // namespace
