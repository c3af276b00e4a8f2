/*
 * Reads the command line, checks in turn all that could stop a start, and hands over to one of the
 * runs: window, headless or screenshot. The parsed settings are shared by the steps and are
 * completed on the way, with the resources folder first and the layout later. The checks go from
 * those that change nothing to the one that creates the save folder and then to the lock, which
 * main holds while the run goes on. A failed step prints one line and returns before any later
 * step.
 */
#include "app/DataFolder.h"
#include "app/GameScenes.h"
#include "app/HeadlessDemo.h"
#include "app/ResourceFolder.h"
#ifdef LUMETRIA_HAS_SDL
#include "app/Screenshot.h"
#include "app/WindowRun.h"
#endif
#include "data/network/ServerSettings.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Application.h"
#include "engine/core/OptionParser.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Settings.h"
#include "services/amplitudeanalytics/Manager.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;

// Seven digits long, which isFrameCount relies on for its length limit; a larger maximum needs
// both changed.
constexpr long maximumFrames = 1000000;

// Accepts plain decimal digits only, so signs, spaces and fractions are refused. Leading zeros
// pass within the length limit: "0000060" is 60, while "0" and "1000001" fail the range.
bool isFrameCount(const std::string& text) {
    // These tests come before std::stol, which would throw on text without digits or on a number
    // too large for long, and would quietly stop at the first letter of "60x".
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    long value = std::stol(text);
    return value >= 1 && value <= maximumFrames;
}

// A file the run can write at its end: refused at the start, before every frame is run for nothing.
bool isWritableFile(const std::string& file) {
    if (file.empty()) return false;
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return false;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name such as "shot.png" has an empty parent path and means the current folder.
    if (folder.empty()) folder = ".";
    // Creating a file in a folder takes the right to write to it and the right to pass through it,
    // hence both flags.
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Collects the options of the program, the server settings and the analytics in one parser. An
// option added here carries its help text, what a valid value is and the function that tests it,
// so a bad value can be refused before the start goes further.
Engine::OptionParser makeParser() {
    Engine::OptionParser parser("lumetria", "LUMETRIA_");
    parser.setCultures(Game::Utils::LanguageUtils::getCultures());
    Game::Network::ServerSettings::registerOptions(parser);
    parser.addOption({"screenshot", "FILE", "with --headless: write what the window shows to a PNG file and exit", "",
                      "a file in a folder that can be written", isWritableFile});
    parser.addOption({"frames", "N", "with --headless: the frames to run (60), then exit or write the screenshot", "",
                      "a whole number from 1 to " + std::to_string(maximumFrames), isFrameCount});
    // The names come from getSceneNames, as in startGame, so a new scene appears in the help and
    // passes the check without a change here.
    std::string scenes;
    for (const std::string& name : Lumetria::App::getSceneNames()) scenes += (scenes.empty() ? "" : ", ") + name;
    parser.addOption({"scene", "NAME", "start in this scene instead of the game's first one: " + scenes, "",
                      "one of the scenes " + scenes, [](const std::string& name) {
                          // Kept in a local because begin and end must come from the same vector;
                          // two calls would give iterators of two different ones.
                          const std::vector<std::string> names = Lumetria::App::getSceneNames();
                          return std::find(names.begin(), names.end(), name) != names.end();
                      }});
    // An empty address is accepted and stands for no page, the default.
    parser.addOption({"group-url", "URL", "the page the settings window's group button opens (none by default)", "",
                      "an http or https address", [](const std::string& url) { return url.empty() || Engine::Application::isOpenableUrl(url); }});
    Game::Managers::AmplitudeAnalytics::Manager::registerOptions(parser);
    // What the game makes of the engine's options, and their defaults.
    parser.setDescription("culture", "the language to play in, kept for later starts: en or ru, also as ru-RU or "
                                     "ru_RU.UTF-8 (else the saved one, or LC_ALL or LANG for a new player)");
    parser.setDescription("screen", "the size in pixels of the window (the largest 9:16 one the display holds; a "
                                    "larger size is scaled down to fit) or of the headless screen and its picture "
                                    "(1080x1920); each side up to 8192");
    parser.setDescription("data-dir", "the folder of saved progress, for one game at a time (else "
                                      "$XDG_DATA_HOME/lumetria or ~/.local/share/lumetria)");
    parser.setDescription("resources-dir", "the folder of the game's resources (else resources beside the program, "
                                           "or ../share/lumetria/resources from it once installed)");
    parser.setDescription("seed", "the random seed, to repeat a run (else a new one each run)");
    return parser;
}

// A mistake on the command line: its one line, and where to read more.
int usageError(const std::string& message) {
    // Exit code 2 marks a mistake in how the program was called; the failed checks of folders and
    // display in main return 1.
    std::fprintf(stderr, "lumetria: %s (lumetria --help lists the options)\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A save past the file size limit (ulimit -f) then fails and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    Engine::OptionParser parser = makeParser();
    Engine::OptionParser::Result parsed;
    try {
        // The first argument is the program's own name and is not an option.
        parsed = parser.parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        return usageError(e.what());
    }
    // Help and version are answered before any check, so they work without resources, a display or
    // a data folder.
    if (parsed.request == Engine::OptionParser::Request::help) {
        std::fputs(parser.usage().c_str(), stdout);
        return 0;
    }
    if (parsed.request == Engine::OptionParser::Request::version) {
        std::printf("lumetria %s\n", LUMETRIA_VERSION);
        return 0;
    }
    // A reference, so what main fills in below is written to parsed.settings itself and reaches
    // the run.
    Engine::Settings& settings = parsed.settings;
    std::string screenshot = settings.extra.count("screenshot") ? settings.extra.at("screenshot") : std::string();
    // isFrameCount admits at most 1000000, which fits an int, so std::stoi cannot overflow here.
    // The 60 is also named in the option's help text.
    int frames = parsed.isGiven("frames") ? std::stoi(settings.extra.at("frames")) : 60;
    if (!screenshot.empty() && !settings.isHeadless) return usageError("--screenshot draws headless; add --headless");
    // Asks whether the option was given and not what its value is, so an explicit --frames 60
    // without --headless is refused too.
    if (parsed.isGiven("frames") && !settings.isHeadless) {
        return usageError("--frames counts the frames of a headless run; add --headless");
    }
    std::string sceneName = settings.extra.count("scene") ? settings.extra.at("scene") : std::string();
    std::string problem;
    // The search runs only when no folder was named. If it fails it fills problem, which skips the
    // next check and keeps the search's own message.
    if (settings.resourcesPath.empty()) settings.resourcesPath = Lumetria::App::findResourceFolder(problem);
    if (problem.empty()) problem = Lumetria::App::checkResourceFolder(settings.resourcesPath);
    if (!problem.empty()) {
        std::fprintf(stderr, "lumetria: %s; name it with --resources-dir or LUMETRIA_RESOURCES_DIR\n", problem.c_str());
        return 1;
    }
    // The display only once every option has passed, so a mistake on the line is told as itself.
#ifdef LUMETRIA_HAS_SDL
    if (!settings.isHeadless && !Lumetria::App::checkDisplay()) return 1;
#else
    // Without SDL neither a window nor a picture can be made, so --screenshot is refused here even
    // together with --headless.
    if (!settings.isHeadless || !screenshot.empty()) {
        return usageError("built without the SDL backend: only the headless run works");
    }
#endif
    // Last of the checks, as it makes the folder: a refused start leaves nothing behind. Before any
    // window: a start that cannot save would lose every step the player makes.
    problem = Lumetria::App::checkDataFolder(settings.persistentDataPath);
    if (!problem.empty()) {
        std::fprintf(stderr, "lumetria: %s; name another with --data-dir or LUMETRIA_DATA_DIR\n", problem.c_str());
        return 1;
    }
    // Before anything of the saved game is written, this run's lock included.
    problem = Lumetria::App::checkSavedGameIsReadable(settings.persistentDataPath);
    // Printed as it is, without the --data-dir hint of the check above, because this message
    // already says what to do. The same goes for the lock's message below.
    if (!problem.empty()) {
        std::fprintf(stderr, "lumetria: %s\n", problem.c_str());
        return 1;
    }
    // Held to the end of the process: the system lets it go however the game ends.
    std::unique_ptr<Korvalin::Lumetria::Game::Managers::Save::FolderLock> folderLock;
    // An empty answer does not prove that a lock is held: on a file system that takes none, the
    // warning is printed and the run goes on.
    problem = Lumetria::App::lockDataFolder(settings.persistentDataPath, folderLock);
    if (!problem.empty()) {
        std::fprintf(stderr, "lumetria: %s\n", problem.c_str());
        return 1;
    }
    // The layout and the seed are set before any run starts, since each run builds its host from
    // these settings and starts the first scene at once.
    Game::Utils::ScreenUtils::applyLayout(settings);
    // Tests whether a seed is there and not its value, so a seed of 0 is used as well.
    if (settings.randomSeed) Engine::RandomSource::seed(*settings.randomSeed);
#ifdef LUMETRIA_HAS_SDL
    // Has to come before the headless case: a screenshot run is headless too, and would otherwise
    // end without writing its picture.
    if (!screenshot.empty()) return Lumetria::App::runScreenshot(settings, screenshot, frames, sceneName);
    if (settings.isHeadless) return Lumetria::App::runHeadless(settings, sceneName, frames);
    // Tells the window whether the screen size was asked for; when it was not, the window takes
    // the game's reference shape and fills the display.
    return Lumetria::App::runWindow(settings, sceneName, parsed.isGiven("screen"));
#else
    return Lumetria::App::runHeadless(settings, sceneName, frames);
#endif
}
