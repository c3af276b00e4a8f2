#include "tests/support/ChildProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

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
const std::string cultureRefused = " expects en or ru (also as en-US, ru-RU or ru_RU.UTF-8), got ";
// How every mistake on the command line ends its one line.
const std::string seeHelp = " (lumetria --help lists the options)\n";
const std::string noDisplay = "lumetria: no display: run with --headless\n";

std::vector<Case> commandLines() {
    return {
        {"UnknownOptionWithAGuess", {"--cultre=ru-RU"}, {}, 2, {"unknown option \"--cultre\""}},
        {"UnknownOptionBesideAFlag", {"--bogus=1", "--headless"}, {}, 2, {"unknown option \"--bogus\""}},
        {"FlagWithAValue", {"--headless=yes"}, {}, 2, {"--headless takes no value"}},
        {"ScreenTooLarge", {"--screen=20000x20000", "--headless"}, {}, 2, {"--screen expects"}},
        {"ScreenTooLargeForTheWindow", {"--screen=20000x960", "--data-dir={data}"}, {}, 2, {"--screen expects", "got \"20000x960\""}},
        {"ScreenWithoutAHeight", {"--screen=540x", "--culture=ru-RU"}, {}, 2, {"--screen expects", "got \"540x\""}},
        {"FramesZero", {"--frames", "0"}, {}, 2, {"--frames expects"}},
        {"FramesWithoutHeadless", {"--frames=30"}, {}, 2, {"add --headless"}},
        {"SceneUnknown", {"--headless", "--scene=Nowhere"}, {}, 2, {"--scene expects one of the scenes " + scenes + ", got \"Nowhere\""}},
        {"SceneUnknownForTheWindow", {"--scene=Nope", "--data-dir={data}"}, {}, 2, {"--scene expects", "got \"Nope\""}},
        {"CultureUnknown", {"--headless", "--culture=xx"}, {}, 2, {"--culture" + cultureRefused + "\"xx\""}},
        {"CultureUnknownForTheWindow", {"--culture=xx", "--scene=MainMenu"}, {}, 2, {"--culture" + cultureRefused + "\"xx\""}},
        {"CultureTheGameHasNot", {"--headless", "--culture=de_DE.UTF-8", "--data-dir={data}"}, {}, 2, {"--culture" + cultureRefused}},
        {"CultureVariableUnknown", {}, {{"LUMETRIA_CULTURE", "fr-FR"}}, 2, {"LUMETRIA_CULTURE" + cultureRefused + "\"fr-FR\""}},
        {"CultureVariableNotACulture", {"--headless"}, {{"LUMETRIA_CULTURE", "?"}}, 2, {"LUMETRIA_CULTURE expects"}},
        {"ScreenshotWithoutHeadless", {"--screenshot", "x.png"}, {}, 2, {"add --headless"}},
        // Refused before the start rather than after every frame has run.
        {"ScreenshotInAFolderThatIsNot",
         {"--headless", "--screenshot=/nonexistent/dir/x.png", "--data-dir={data}"},
         {},
         2,
         {"--screenshot expects a file in a folder that can be written, got \"/nonexistent/dir/x.png\""}},
        {"ScreenshotThatIsAFolder", {"--headless", "--screenshot={data}/..", "--frames=30"}, {}, 2, {"--screenshot expects"}},
        {"GroupUrlNotHttp", {"--headless", "--group-url=ftp://example.org/"}, {}, 2, {"--group-url expects", "an http or https address"}},
        {"ServerNotAUrl", {"--headless", "--server=notaurl"}, {}, 2, {"--server expects an http or https address, got \"notaurl\""}},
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
        {"HelpListsTheScenesAndCultures",
         {"--help"},
         {},
         0,
         {"--scene=NAME", "PreStart,", "MainMenu,", "Backgrounds,", "RenderTest\n", "the language to play in", "en or ru"}},
        {"HelpAsAShortOption", {"-h"}, {}, 0, {"usage: lumetria", "--culture=CULTURE"}},
        {"HelpStatesTheDefaultSizes", {"--help"}, {}, 0, {"(the largest 9:16 one the display", "(1080x1920)", "(60)"}},
        {"Version", {"--version"}, {}, 0, {std::string("lumetria ") + LUMETRIA_VERSION + "\n"}},
        {"HeadlessWithASeedAndAKey",
         {"--headless", "--data-dir", "{data}", "--seed", "7", "--analytics-key", "k", "--frames=30"},
         {},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        {"CultureInTheLocaleForm", {"--headless", "--data-dir", "{data}", "--culture=en_US.UTF-8", "--frames=30"}, {}, 0, {"scene \"PreStart\" active at frame 0"}},
        {"CultureByItsLanguageAlone", {"--headless", "--data-dir={data}", "--culture", "RU", "--frames=30"}, {}, 0, {"scene \"PreStart\" active at frame 0"}},
        {"CultureVariableRussian", {"--headless", "--data-dir={data}", "--frames=30"}, {{"LUMETRIA_CULTURE", "ru-RU"}}, 0, {"scene \"PreStart\" active at frame 0"}},
        // The command line wins, even over a variable it would refuse.
        {"CultureOptionOverACultureVariableTheGameHasNot",
         {"--headless", "--data-dir={data}", "--culture=en", "--frames=30"},
         {{"LUMETRIA_CULTURE", "de"}},
         0,
         {"scene \"PreStart\" active at frame 0"}},
        {"ScreenOptionOverAScreenVariableTooTall",
         {"--headless", "--data-dir={data}", "--screen=540x960", "--frames=30"},
         {{"LUMETRIA_SCREEN", "1x99999"}},
         0,
         {"scene \"PreStart\" active at frame 0"}},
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
        // A mistake is told in one line, after what scripts/play says of the display.
        if (c.exitCode == 2) {
            std::string told = result.err;
            for (const auto& note : c.notes) {
                if (auto at = told.find(note); at != std::string::npos) told.erase(at, note.size());
            }
            if (c.through == Through::play && told.rfind("No display:", 0) == 0) told.erase(0, told.find('\n') + 1);
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            EXPECT_TRUE(told.rfind("lumetria: ", 0) == 0 && told.ends_with(seeHelp)) << told;
        }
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

// The value of key in a save file of the data folder; empty when it has none.
std::string savedValue(const StartFolder& folder, const std::string& file, const std::string& key) {
    const std::string bytes = TestSupport::readBytes(folder.data() / "Saved" / file);
    const std::string start = key + "=";
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(at, end - at);
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
        at = end + 1;
    }
    return {};
}

struct CultureForm {
    const char* name;
    const char* culture;
    const char* languageID;
};

class CommandLineCulture : public ::testing::TestWithParam<CultureForm> {};

// --culture names the language to play in: on a fresh folder and on one saved in the other
// language the start plays it and saves it, and a later start without it keeps it.
TEST_P(CommandLineCulture, TheLanguageNamedIsPlayedAndKeptOnAFreshAndOnASavedFolder) {
    const CultureForm& c = GetParam();
    const std::string other = std::string(c.languageID) == "ru" ? "en" : "ru";
    auto languageAfter = [](const StartFolder& folder, const std::vector<std::string>& more) {
        std::vector<std::string> arguments = {"--headless", "--frames=300", "--data-dir=" + folder.data().string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const auto result = TestSupport::runChild(LUMETRIA_APP, arguments, clean({{"HOME", folder.home().string()}}), folder.run());
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("scene \"Game\" active"), std::string::npos) << result.out;
        return savedValue(folder, "Common.txt", "languageID");
    };
    const std::string asked = std::string("--culture=") + c.culture;
    StartFolder fresh;
    EXPECT_EQ(languageAfter(fresh, {asked}), c.languageID);
    StartFolder saved;
    EXPECT_EQ(languageAfter(saved, {"--culture=" + other}), other);
    EXPECT_EQ(languageAfter(saved, {asked}), c.languageID);
    EXPECT_EQ(languageAfter(saved, {}), c.languageID);
}

// A game closed during the loading screen, long before the login: the language named is on disk
// already, over the other one saved.
TEST_P(CommandLineCulture, TheLanguageNamedIsKeptWhenTheGameClosesDuringTheLoadingScreen) {
    const CultureForm& c = GetParam();
    const std::string other = std::string(c.languageID) == "ru" ? "en" : "ru";
    StartFolder saved;
    auto startWith = [&saved](const std::string& culture, const std::string& frames) {
        const std::vector<std::string> arguments = {"--headless", "--frames=" + frames, "--data-dir=" + saved.data().string(),
                                                    "--culture=" + culture};
        return TestSupport::runChild(LUMETRIA_APP, arguments, clean({{"HOME", saved.home().string()}}), saved.run());
    };
    ASSERT_EQ(startWith(other, "300").exitCode, 0);
    ASSERT_EQ(savedValue(saved, "Common.txt", "languageID"), other);
    const auto closed = startWith(c.culture, "30");
    EXPECT_EQ(closed.exitCode, 0) << closed.err;
    EXPECT_NE(closed.out.find("scene \"Start\" active"), std::string::npos) << closed.out;
    EXPECT_EQ(closed.out.find("scene \"MainMenu\" active"), std::string::npos) << closed.out;
    EXPECT_EQ(closed.out.find("scene \"Game\" active"), std::string::npos) << closed.out;
    EXPECT_EQ(savedValue(saved, "Common.txt", "languageID"), c.languageID);
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineCulture,
                         ::testing::Values(CultureForm{"Language", "ru", "ru"}, CultureForm{"LanguageInCapitals", "RU", "ru"},
                                           CultureForm{"LowerCase", "ru-ru", "ru"}, CultureForm{"Locale", "ru_RU.UTF-8", "ru"},
                                           CultureForm{"English", "en", "en"}, CultureForm{"MixedCase", "EN-us", "en"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CommandLineHelp, FitsAHundredColumnsAndAnswersHToo) {
    const auto help = TestSupport::runChild(LUMETRIA_APP, {"--help"}, clean());
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (std::size_t at = 0, end = 0; at < help.out.size(); at = end + 1) {
        end = help.out.find('\n', at);
        if (end == std::string::npos) end = help.out.size();
        EXPECT_LE(end - at, 100u) << help.out.substr(at, end - at);
    }
    const auto shortHelp = TestSupport::runChild(LUMETRIA_APP, {"-h"}, clean());
    EXPECT_EQ(shortHelp.exitCode, 0);
    EXPECT_EQ(shortHelp.out, help.out);
}

// One game per data folder: a second start on a folder in use ends at once with one line
// naming it, and the lock goes with its process, so a killed game keeps out nothing.
TEST(CommandLineFolders, ASecondGameOnAFolderInUseEndsSayingSoAndAKilledGameBlocksNothing) {
    StartFolder folder;
    const Environment environment = clean({{"HOME", folder.home().string()}});
    // With a server the frames keep to real time: the first game plays on until it is killed.
    const std::vector<std::string> first = filled({"--headless", "--data-dir={data}", "--server={closed}", "--frames=36000"}, folder);
    TestSupport::TempDir output;
    const pid_t game = TestSupport::startChild(LUMETRIA_APP, first, environment, folder.run(), output / "out", output / "err");
    ASSERT_GT(game, 0);
    const fs::path lock = folder.data() / "Lock";
    bool isHeld = false;
    for (int i = 0; i < 600 && !isHeld; ++i) {
        isHeld = fs::exists(lock) && TestSupport::readBytes(lock) == std::to_string(game) + "\n";
        if (!isHeld) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::vector<std::string> again = filled({"--headless", "--data-dir={data}", "--frames=30"}, folder);
    const auto second = TestSupport::runChild(LUMETRIA_APP, again, environment, folder.run());
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(isHeld) << TestSupport::readBytes(output / "err");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "lumetria: the data folder " + folder.data().string() + " is in use by another Lumetria (process " +
                              std::to_string(game) + "); close it, or play on another folder with --data-dir or LUMETRIA_DATA_DIR\n");
    EXPECT_EQ(second.out, "");

    const auto afterKill = TestSupport::runChild(LUMETRIA_APP, again, environment, folder.run());
    EXPECT_EQ(afterKill.exitCode, 0) << afterKill.err;
    EXPECT_NE(afterKill.out.find("scene \"PreStart\" active at frame 0"), std::string::npos);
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
