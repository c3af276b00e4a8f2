#include "tests/support/ChildProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::optional<std::string>>;

// No display of any kind, and nothing of the tester's own that the game reads.
Environment clean(Environment more = {}) {
    Environment e = {{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     {"LC_ALL", std::nullopt},
                     {"LANG", std::nullopt},
                     {"XDG_DATA_HOME", std::nullopt},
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

// A start of the game in a folder of its own: its HOME, where the game's default data folder
// lies, the folder it runs in, and the folder "{data}" names in an argument.
class StartFolder {
public:
    StartFolder() {
        fs::create_directory(home());
        fs::create_directory(run());
    }
    fs::path home() const { return root_ / "home"; }
    fs::path run() const { return root_ / "run"; }
    fs::path data() const { return root_ / "data"; }
    // Everything the start left in its folders, one path a line; empty when nothing.
    std::string left() const {
        std::string found;
        for (const fs::path& folder : {home(), run()}) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) found += entry.path().string() + "\n";
        }
        if (fs::exists(data())) found += data().string() + "\n";
        return found;
    }

private:
    TestSupport::TempDir root_;
};

// What the folder "{data}" stands for in an argument, and "{closed}" for an address nothing
// listens at.
std::vector<std::string> filled(const std::vector<std::string>& arguments, const StartFolder& folder) {
    const std::string closedServer = "http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::closedPort()) + "/";
    std::vector<std::string> result;
    for (std::string argument : arguments) {
        for (const auto& [mark, text] : {std::pair<std::string, std::string>{"{data}", folder.data().string()},
                                         std::pair<std::string, std::string>{"{closed}", closedServer}}) {
            if (auto at = argument.find(mark); at != std::string::npos) argument.replace(at, mark.size(), text);
        }
        result.push_back(argument);
    }
    return result;
}

enum class Through {
    // The built game itself.
    game,
    // scripts/run-game, what scripts/play runs the game it has built with.
    play,
};

struct Case {
    std::string name;
    std::vector<std::string> arguments;
    Environment environment;
    int exitCode;
    // Must appear on stdout (when exitCode is 0) or stderr.
    std::vector<std::string> texts;
    Through through = Through::game;
    // On stderr besides; for what scripts/play says.
    std::vector<std::string> notes = {};
};

// Names the case in the test list instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string scenes = "PreStart, Start, MainMenu, Game, Victory, Backgrounds, RenderTest";
const std::string cultureRefused = " expects one of en-US, ru-RU (or as ru_RU.UTF-8), got ";
const std::string noDisplay = "lumetria: no display: run with --headless\n";

std::vector<Case> commandLines() {
    return {
        {"UnknownOptionWithAGuess", {"--cultre=ru-RU"}, {}, 2, {"unknown option \"--cultre\"", "usage: lumetria"}},
        {"UnknownOptionBesideAFlag", {"--bogus=1", "--headless"}, {}, 2, {"unknown option \"--bogus\"", "usage: lumetria"}},
        {"FlagWithAValue", {"--headless=yes"}, {}, 2, {"--headless takes no value", "usage: lumetria"}},
        {"ScreenTooLarge", {"--screen=20000x20000", "--headless"}, {}, 2, {"--screen expects"}},
        {"ScreenTooLargeForTheWindow", {"--screen=20000x960", "--data-dir={data}"}, {}, 2, {"--screen expects", "got \"20000x960\""}},
        {"ScreenWithoutAHeight", {"--screen=540x", "--culture=ru-RU"}, {}, 2, {"--screen expects", "got \"540x\""}},
        {"FramesZero", {"--frames", "0"}, {}, 2, {"--frames expects"}},
        {"FramesWithoutHeadless", {"--frames=30"}, {}, 2, {"add --headless"}},
        {"SceneUnknown", {"--headless", "--scene=Nowhere"}, {}, 2, {"--scene expects one of the scenes " + scenes + ", got \"Nowhere\""}},
        {"SceneUnknownForTheWindow", {"--scene=Nope", "--data-dir={data}"}, {}, 2, {"--scene expects", "got \"Nope\"", "usage: lumetria"}},
        {"CultureUnknown", {"--headless", "--culture=xx"}, {}, 2, {"--culture" + cultureRefused + "\"xx\"", "usage: lumetria"}},
        {"CultureUnknownForTheWindow", {"--culture=xx", "--scene=MainMenu"}, {}, 2, {"--culture" + cultureRefused + "\"xx\""}},
        {"CultureTheGameHasNot", {"--headless", "--culture=de_DE.UTF-8", "--data-dir={data}"}, {}, 2, {"--culture" + cultureRefused}},
        {"CultureVariableUnknown", {}, {{"LUMETRIA_CULTURE", "fr-FR"}}, 2, {"LUMETRIA_CULTURE" + cultureRefused + "\"fr-FR\""}},
        {"CultureVariableNotACulture", {"--headless"}, {{"LUMETRIA_CULTURE", "?"}}, 2, {"LUMETRIA_CULTURE expects"}},
        {"ScreenshotWithoutHeadless", {"--screenshot", "x.png"}, {}, 2, {"add --headless"}},
        {"GroupUrlNotHttp", {"--headless", "--group-url=ftp://example.org/"}, {}, 2, {"--group-url expects", "an http or https address"}},
        {"ServerNotAUrl", {"--headless", "--server=notaurl"}, {}, 2, {"--server expects an http or https address, got \"notaurl\"", "usage: lumetria"}},
        {"ServerVariableNotAUrl", {"--headless"}, {{"LUMETRIA_SERVER_URL", "notaurl"}}, 2, {"LUMETRIA_SERVER_URL expects an http or https address"}},
        {"SeedVariableNotANumber", {"--headless"}, {{"LUMETRIA_SEED", "x"}}, 2, {"LUMETRIA_SEED expects"}},
        {"ScreenVariableTooTall", {"--headless"}, {{"LUMETRIA_SCREEN", "1x99999"}}, 2, {"LUMETRIA_SCREEN expects"}},
        {"Help",
         {"--help"},
         {},
         0,
         {"usage: lumetria", "--headless", "--screenshot=FILE", "--frames=N", "--group-url=URL", "--analytics-key=KEY", "--server=URL",
          "--log-server=URL", "LUMETRIA_CULTURE", "LUMETRIA_SCREEN", "LUMETRIA_DATA_DIR", "LUMETRIA_RESOURCES_DIR",
          "LUMETRIA_SERVER_URL", "LUMETRIA_LOG_SERVER_URL", "LUMETRIA_SEED", "LUMETRIA_ANALYTICS_KEY"}},
        {"HelpListsTheScenesAndCultures", {"--help"}, {}, 0, {"--scene=NAME", scenes + "\n", "en-US, ru-RU, also as ru_RU.UTF-8"}},
        {"Version", {"--version"}, {}, 0, {std::string("lumetria ") + LUMETRIA_VERSION + "\n"}},
        {"HeadlessWithASeedAndAKey",
         {"--headless", "--data-dir", "{data}", "--seed", "7", "--analytics-key", "k", "--frames=30"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        {"CultureInTheLocaleForm", {"--headless", "--data-dir", "{data}", "--culture=en_US.UTF-8", "--frames=30"}, {}, 0, {"scene \"PreStart\" active at frame 0"}},
        {"CultureVariableRussian", {"--headless", "--data-dir={data}", "--frames=30"}, {{"LUMETRIA_CULTURE", "ru-RU"}}, 0, {"scene \"PreStart\" active at frame 0"}},
        // Nothing listens there: every call fails at once and the game plays offline.
        {"ServerThatIsClosed", {"--headless", "--data-dir", "{data}", "--server={closed}", "--frames=30"}, {}, 0, {"scene \"PreStart\" active at frame 0"}},
        {"SceneMainMenu", {"--headless", "--data-dir", "{data}", "--scene=MainMenu", "--group-url=", "--frames=300"}, {}, 0, {"scene \"MainMenu\" active at frame 0"}},
#ifdef LUMETRIA_HAS_SDL
        // The options are all good: only then is the display looked at.
        {"NoDisplayAfterGoodOptions", {"--culture=ru_RU.UTF-8", "--scene=MainMenu", "--screen=540x960", "--data-dir={data}"}, {}, 1, {noDisplay}},
        {"NoDisplayWithTheDefaultDataFolder", {"--screen", "100x100"}, {}, 1, {noDisplay}},
#else
        {"WindowWithoutTheSdlBackend", {"--culture=ru_RU.UTF-8", "--scene=MainMenu", "--data-dir={data}"}, {}, 2, {"built without the SDL backend"}},
#endif
        {"PlayWithoutADisplayRunsHeadless",
         {"--screen=540x960"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0", "scene \"Game\" active at frame"},
         Through::play,
         {"No display: the game runs without a window (--headless --frames 900)\n"}},
        {"PlayWithoutADisplayKeepsTheFramesGiven",
         {"--frames", "30", "--data-dir={data}"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"},
         Through::play,
         {"No display: the game runs without a window (--headless)\n"}},
        {"PlayWithoutADisplayStillRefusesABadCulture",
         {"--culture=xx", "--screen=540x960"},
         {},
         2,
         {"--culture" + cultureRefused + "\"xx\""},
         Through::play},
        {"PlayWithAnOffscreenDriverRunsHeadless",
         {"--frames=30", "--data-dir={data}"},
         {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}},
         0,
         {"scene \"PreStart\" active at frame 0"},
         Through::play,
         {"(--headless)\n"}},
    };
}

class CommandLineStart : public ::testing::TestWithParam<Case> {};

// Each start in fresh folders, without a display and, when it is refused, again with one: a
// refused start says why whatever the display, and leaves no folder behind.
TEST_P(CommandLineStart, EndsWithItsExitCodeAndSaysWhy) {
    const Case& c = GetParam();
    std::vector<Environment> displays = {clean(c.environment)};
    // A display no server answers at: a refused start never gets as far as asking it.
    if (c.exitCode == 2) displays.push_back(clean(c.environment));
    if (displays.size() > 1) displays.back()["DISPLAY"] = ":97";
    for (Environment environment : displays) {
        const std::string display = environment["DISPLAY"].value_or("none");
        StartFolder folder;
        environment["HOME"] = folder.home().string();
        std::vector<std::string> arguments = filled(c.arguments, folder);
        std::string program = LUMETRIA_APP;
        if (c.through == Through::play) {
            arguments.insert(arguments.begin(), program);
            program = std::string(LUMETRIA_SOURCE_DIR) + "/scripts/run-game";
        }
        const auto result = TestSupport::runChild(program, arguments, environment, folder.run());
        EXPECT_EQ(result.exitCode, c.exitCode) << "display " << display << "\n" << result.err;
        const std::string& shown = c.exitCode == 0 ? result.out : result.err;
        for (const auto& text : c.texts) EXPECT_NE(shown.find(text), std::string::npos) << "display " << display << "\n" << shown;
        for (const auto& note : c.notes) EXPECT_NE(result.err.find(note), std::string::npos) << result.err;
        // A start the game made no data folder for leaves nothing anywhere.
        if (c.exitCode != 0) {
            EXPECT_EQ(folder.left(), "") << "display " << display;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineStart, ::testing::ValuesIn(commandLines()),
                         [](const ::testing::TestParamInfo<Case>& testCase) { return testCase.param.name; });

// A start without a data folder of its own keeps to HOME: no folder is made where it runs.
TEST(CommandLineFolders, WithoutADataFolderTheSavesGoUnderHome) {
    StartFolder folder;
    const auto result = TestSupport::runChild(LUMETRIA_APP, {"--headless", "--frames=30"},
                                              clean({{"HOME", folder.home().string()}}), folder.run());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::is_directory(folder.home() / ".local/share/lumetria/Saved"));
    EXPECT_TRUE(fs::is_empty(folder.run()));
}

#ifdef LUMETRIA_HAS_SDL
// SDL would fall back to a driver that shows nothing, and the game would run unseen.
TEST(CommandLine, WithoutADisplayTheWindowRunEndsAtOnceAndSaysWhy) {
    const std::vector<std::string> lines[] = {{}, {"--headless=false"}, {"--screen", "100x100"}};
    for (const auto& arguments : lines) {
        for (const char* driver : {"", "offscreen", "dummy"}) {
            StartFolder folder;
            Environment environment = clean({{"HOME", folder.home().string()}});
            if (*driver) environment["SDL_VIDEODRIVER"] = driver;
            auto result = TestSupport::runChild(LUMETRIA_APP, arguments, environment, folder.run());
            EXPECT_EQ(result.exitCode, 1) << driver;
            EXPECT_EQ(result.err, noDisplay) << driver;
            EXPECT_EQ(folder.left(), "") << driver;
        }
    }
}
#endif

} // namespace
