/*
 * Checks the registered scenes in two ways. Some tests load scenes into the fixture's host and
 * step frames until a controller or the active scene's name shows that the start-up has got far
 * enough, then read texts, views and sounds from the world. The others run the built program
 * headless through a shell and judge it by its output, its exit code and the files it leaves
 * behind. In process, registerGameScenes comes before the first load, and the fixture's activated
 * list tells which scenes came up and in what order.
 */
#include "frame/scenes/SceneList.h"

#include "common/LetterString.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/backgrounds/Manager.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/scenecontrollers/Backgrounds.h"
#include "menu/ui/backgrounds/Container.h"
#include "frame/base/sceneinit/Base.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "data/localization/Manager.h"
#include "frame/base/scenecontrollers/Base.h"
#include "services/audio/Channel.h"
#include "services/audio/Manager.h"
#include "support/AsyncWait.h"
#include "support/LogCapture.h"
#include "support/GameScenes.h"
#include "support/TempDir.h"

#include "engine/core/Worker.h"

#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;

namespace {

using SceneList = TestSupport::GameScenes;

// Every text in the world, however deep: the game board's ring letters sit inside its tiles.
std::vector<std::string> texts(Engine::World& world) {
    std::vector<std::string> found;
    for (const auto& text : world.findObjectsOfType<Engine::UI::Text>()) found.push_back(text->getText());
    return found;
}

// Holds what one run of the program left. A run that could not be started keeps the defaults, so
// its exit code fails a comparison with 0 or 2.
struct ProgramRun {
    // A normal exit gives 0 to 255, so -1 cannot be mistaken for a code the program returned.
    int exitCode = -1;
    std::string output;
};

// Runs the game's program with arguments and collects what it prints on both streams; home, when
// given, is its HOME, with no XDG_DATA_HOME.
ProgramRun runGame(const std::string& arguments, const std::filesystem::path& home = {}) {
    ProgramRun run;
    // Single quotes keep a home path with spaces in one piece for the shell. XDG_DATA_HOME is
    // unset because, by the XDG convention, it takes precedence over the data folder under HOME.
    // With no home given, the program inherits the test's own environment.
    const std::string environment = home.empty() ? "" : "env -u XDG_DATA_HOME HOME='" + home.string() + "' ";
    // popen hands over the standard output alone, so the error stream is joined to it here;
    // otherwise the tests that look for "[error]" or the refused scene name could miss them.
    std::string command = environment + LUMETRIA_APP + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // fgets reads at most 511 characters and a terminator at a time. A longer line arrives in
    // pieces, which the appending joins again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    // Reading has reached the end of the stream by now, so the program is not cut off while it
    // still writes. pclose then waits for it and returns a wait status, not the exit code itself:
    // the macros turn it into, say, 2 for a refused argument, or -1 where there was no normal
    // exit.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

// Walks the whole chain from the first scene without touching a button. The activated list proves
// that no other scene, such as the menu, came up on the way.
TEST_F(SceneList, TheFirstSceneGoesOnThroughStartToTheGameOfANewPlayerWhichShowsItsRing) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene(Game::SceneList::firstSceneName));
    EXPECT_TRUE(host.runUntil(
        [&] {
            // Waiting inside the condition lets the loads on other threads finish between frames.
            // Without it the frames could run out before the files are read, depending on the
            // machine's speed.
            TestSupport::waitForBackgroundWork();
            return host.world().getActiveSceneName() == "Game";
        },
        1.0f / 60.0f, 900));
    // Gives the scene that has just become active a frame before its texts are read.
    host.step(1.0f / 60.0f);
    EXPECT_EQ(activated, (std::vector<std::string>{"PreStart", "Start", "Game"}));
    // Level 1's ring: "tae".
    auto shown = texts(host.world());
    // A letter counts as shown when some text consists of it alone, so the same letter inside a
    // longer caption does not pass. The level's letters are lower case and the ring shows
    // capitals.
    for (const char* letter : {"T", "A", "E"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), letter), shown.end()) << letter;
    }
}

// No scene is loaded here, so the registration alone must have set the fonts. For both styles the
// file name and the font really opened are compared, as a font that failed to load could still
// leave the right name behind.
TEST_F(SceneList, TheGamesTypeFamilySetsEveryText) {
    registerGameScenes();
    auto& fonts = Engine::FontLibrary::get();
    EXPECT_EQ(fonts.getFaceFile(Engine::FontStyle::bold), Game::UI::Style::displayFontFile);
    EXPECT_EQ(fonts.font(Engine::FontStyle::bold).getPath(), Game::UI::Style::displayFontFile);
    EXPECT_EQ(fonts.getFaceFile(Engine::FontStyle::regular), Game::UI::Style::bodyFontFile);
    EXPECT_EQ(fonts.font(Engine::FontStyle::regular).getPath(), Game::UI::Style::bodyFontFile);
    EXPECT_FALSE(fonts.font(Engine::FontStyle::regular).isFallback());
}

// Started first, the backgrounds scene starts the game itself, then lists every pack of the
// catalogue under its title and stays there.
TEST_F(SceneList, TheBackgroundsSceneStartedFirstListsThePacksUnderItsTitle) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("Backgrounds"));
    // Declared outside the condition so that the controller found on its last call is still at
    // hand for the checks below.
    std::shared_ptr<Game::SceneControllers::Backgrounds> scene;
    ASSERT_TRUE(host.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            scene = findOne<Game::SceneControllers::Backgrounds>();
            return scene && scene->getIsControllerStarted();
        },
        1.0f / 60.0f, 600));
    // One second more shows that the scene does not go on by itself: activated must still hold a
    // single name.
    host.runFor(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(activated, std::vector<std::string>{"Backgrounds"});
    auto* catalogue = Game::Managers::Backgrounds::Manager::getInstance();
    ASSERT_TRUE(catalogue);
    // The lower bound keeps the next comparison from passing on an empty catalogue with an empty
    // list. The exact number comes from the catalogue, so adding a pack does not break the test.
    EXPECT_GE(catalogue->getPacksCount(), 4);
    EXPECT_EQ(static_cast<int>(scene->getScene().uiContainer->getPacks().size()), catalogue->getPacksCount());
    const auto title = texts(host.world());
    EXPECT_NE(std::find(title.begin(), title.end(), "Backgrounds"), title.end());
}

// The menu opened as the process's first scene (as --scene=MainMenu opens it) shows itself once
// the start-up has read the saves: for a new player the bar, the rating and Play, no daily word.
TEST_F(SceneList, TheMenuAsTheFirstSceneStandsWithItsViews) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("MainMenu"));
    std::shared_ptr<Game::SceneControllers::MainMenu> menu;
    EXPECT_TRUE(host.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            menu = findOne<Game::SceneControllers::MainMenu>();
            return menu && menu->getIsSceneShown();
        },
        1.0f / 60.0f, 900));
    // The wait may end with a menu that was found but never shown, or with none at all. The first
    // case is reported above and the checks go on; here the test stops before a null pointer is
    // used.
    ASSERT_TRUE(menu);
    const auto& refs = menu->getReferences();
    EXPECT_TRUE(refs.getMissing().empty());
    // The shown views are checked through their parents as well, since an inactive parent would
    // hide them. The daily-word button below is checked by its own flag, so that a hidden parent
    // cannot make it pass.
    EXPECT_TRUE(refs.uiRatingButton->getObject()->isActiveInHierarchy());
    EXPECT_TRUE(refs.uiChestProgressBar->getObject()->isActiveInHierarchy());
    EXPECT_FALSE(menu->getIsDailyWordAvailable());
    EXPECT_FALSE(refs.uiButtonDailyWord->getObject()->isActiveSelf());
}

// Started directly, a scene's elements wait for the start-up: none starts before the texts are
// in, so nothing fails and the hidden-words window reads from the table.
TEST_F(SceneList, EveryScenesFirstStartFindsItsTextsLoaded) {
    registerGameScenes();
    for (const char* name : {"Game", "Victory", "MainMenu", "Backgrounds"}) {
        SCOPED_TRACE(name);
        // Makes each pass look like the first scene of a new process. Without these two calls a
        // later scene could find the managers and texts that an earlier one had loaded, and the
        // check of the order would prove nothing.
        Game::Utils::SceneUtils::reset();
        Game::SceneInit::Base::releasePlainManagers();
        // Created anew for each scene, so the exception count below belongs to the scene named in
        // the trace.
        TestSupport::LogCapture log;
        ASSERT_TRUE(host.world().loadScene(name));
        host.runUntil(
            [&] {
                TestSupport::waitForBackgroundWork();
                auto controllers = host.world().findObjectsOfType<Game::SceneControllers::Base>();
                // The size is tested first, which keeps front() from being called on an empty
                // list.
                return controllers.size() == 1 && controllers.front()->getIsControllerStarted();
            },
            1.0f / 60.0f, 600);
        TestSupport::runSettledFor(host, 1.0f, 1.0f / 60.0f);
        EXPECT_EQ(log.count(Engine::Log::Type::exception), 0u);
        if (std::string(name) == "Game") {
            auto windows = host.world().findObjectsOfType<Game::UI::Game::AdditionalWordsWindow>();
            ASSERT_EQ(windows.size(), 1u);
            auto* localization = Game::Managers::Localization::Manager::getInstance();
            ASSERT_TRUE(localization);
            // Compared with the localization table and not with a fixed sentence: a window that
            // had started before the texts were loaded would show something other than the table's
            // entry.
            EXPECT_EQ(windows.front()->getParts().uiTextDescription1->getText(),
                      localization->getText("game.additionalWords.description1"));
        }
    }
}

TEST_F(SceneList, TheGameSceneStaysWithTheFirstLevelsRingOnScreen) {
    registerGameScenes();
    // Presents the scene as entered from the menu and not as the first of the process, unlike the
    // test above.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    TestSupport::runSettledFor(host, 0.5f, 1.0f / 60.0f);
    EXPECT_EQ(activated, std::vector<std::string>{"Game"});
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");
    // Its music loops.
    auto* audio = Game::Managers::Audio::Manager::getInstance();
    ASSERT_TRUE(audio);
    const auto& music = audio->getMusicChannels();
    // Exactly one channel may play: none would mean silence, and two would mean that two tracks
    // sound over each other.
    EXPECT_EQ(std::count_if(music.begin(), music.end(), [](const auto* channel) { return channel->getIsPlaying(); }), 1);
    // Level 1's ring: "tae".
    auto shown = texts(host.world());
    for (const char* letter : {"T", "A", "E"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), letter), shown.end()) << letter;
    }
    // Judged words sound: a word of the level, then a word that is none.
    auto game = host.world().findObjectsOfType<Game::SceneControllers::Game>();
    ASSERT_EQ(game.size(), 1u);
    const auto& sounds = audio->getSoundChannels();
    // Counts anew at each call, over the channels that sound at that moment.
    auto playing = [&] {
        return std::count_if(sounds.begin(), sounds.end(), [](const auto* channel) { return channel->getIsPlaying(); });
    };
    EXPECT_EQ(playing(), 0);
    // No frame is stepped between the two words, so the first sound is still playing when the
    // second starts and the count goes from 0 to 1 to 2. Both words use the ring's three letters,
    // but "eta" is no word of the level, and it must sound too.
    game.front()->check(Korvalin::Common::LetterString("tea"));
    EXPECT_EQ(playing(), 1);
    game.front()->check(Korvalin::Common::LetterString("eta"));
    EXPECT_EQ(playing(), 2);
}

// Returns what follows "key=" on the first line that begins with it, or nothing when the file
// cannot be opened or has no such line. For "loginsCount" the prefix is 12 characters long, so
// "loginsCount=2" gives "2".
std::optional<std::string> savedValue(const std::filesystem::path& dataDir, const char* file, const char* key) {
    std::ifstream in(dataDir / "Saved" / file);
    std::string line;
    const std::string prefix = std::string(key) + "=";
    while (std::getline(in, line)) {
        // A search from position 0 can match at the start of the line alone, and the equals sign
        // in the prefix keeps a longer key with the same beginning from matching.
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return std::nullopt;
}

// Offline (no server address): the start-up runs from the files and a new player goes on to
// the game; each run of the same day counts one more login.
TEST(SceneListProgram, TheHeadlessRunStartsTheGameOfflineAndCountsTheLoginsOfTheDay) {
    // Both runs share this folder: the second finds the login file of the first, which is how the
    // count gets from 1 to 2.
    TestSupport::TempDir dir;
    for (const char* loginsCount : {"1", "2"}) {
        SCOPED_TRACE(loginsCount);
        ProgramRun run = runGame("--headless --data-dir=" + dir.path().string() + " --frames 900");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The loading screen says once that this platform has no analytics.
        const std::string notAvailable = "[info] Start: analytics is not available on this platform\n";
        // The notice is cut out before the rest is compared, because its place among the other
        // lines is left open. The second search must then find nothing, which proves that it was
        // printed once.
        const auto said = run.output.find(notAvailable);
        ASSERT_NE(said, std::string::npos) << run.output;
        run.output.erase(said, notAvailable.size());
        EXPECT_EQ(run.output.find(notAvailable), std::string::npos) << run.output;
        // Compares the beginning of the output and stops before the frame number of "Game", which
        // is left free, while those of the first two scenes are fixed.
        EXPECT_EQ(run.output.rfind("scene \"PreStart\" active at frame 0\n"
                                   "scene \"Start\" active at frame 4\n"
                                   "[info] Store purchases are not available on this platform\n"
                                   "[info] Advertisements are not available on this platform\n"
                                   "[info] Local notifications are not available on this platform\n"
                                   "scene \"Game\" active at frame ",
                                   0),
                  0u)
            << run.output;
        // A missing file or key gives an empty optional, which equals no string, so it fails here
        // as well.
        EXPECT_EQ(savedValue(dir.path(), "Login.txt", "loginsCount"), loginsCount);
    }
}

// A returning player's saves on level 3: the loading screen goes on to the real menu, which
// stays there with its views.
TEST(SceneListProgram, AReturningPlayersStartGoesThroughTheLoadingScreenToTheMenu) {
    TestSupport::TempDir dir;
    // The program has not run in this folder yet, so the test makes the place for the saves
    // itself.
    std::filesystem::create_directories(dir.path() / "Saved");
    TestSupport::writeBytes(dir.path() / "Saved" / "LevelEn.txt", "\xEF\xBB\xBF\npool=8\nnumber=3");
    TestSupport::writeBytes(dir.path() / "Saved" / "Common.txt", "\xEF\xBB\xBF\nlanguageID=en");
    ProgramRun run = runGame("--headless --data-dir=" + dir.path().string() + " --frames 900");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto start = run.output.find("scene \"Start\" active");
    const auto menu = run.output.find("scene \"MainMenu\" active");
    ASSERT_NE(start, std::string::npos) << run.output;
    ASSERT_NE(menu, std::string::npos) << run.output;
    // Both positions are known to be real by now; npos, being the largest value, would otherwise
    // make this comparison meaningless.
    EXPECT_LT(start, menu);
    EXPECT_EQ(run.output.find("scene \"Game\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

// Covers the scene argument in three runs: two known names and one that is not registered.
TEST(SceneListProgram, ADirectStartOpensTheNamedSceneAndAnUnknownNameIsRefused) {
    TestSupport::TempDir dir;
    ProgramRun victory = runGame("--headless --data-dir=" + dir.path().string() + " --frames 60 --scene=Victory");
    EXPECT_EQ(victory.exitCode, 0) << victory.output;
    // A scene opened first runs the start-up's stages itself, the store's and advertising's among them.
    EXPECT_EQ(victory.output, "scene \"Victory\" active at frame 0\n"
                              "[info] Store purchases are not available on this platform\n"
                              "[info] Advertisements are not available on this platform\n");

    ProgramRun backgrounds = runGame("--headless --data-dir=" + dir.path().string() + " --frames 60 --scene=Backgrounds");
    EXPECT_EQ(backgrounds.exitCode, 0) << backgrounds.output;
    EXPECT_EQ(backgrounds.output.find("scene \"Backgrounds\" active at frame 0\n"), 0u) << backgrounds.output;
    EXPECT_EQ(backgrounds.output.find("[error]"), std::string::npos) << backgrounds.output;

    // Refused before anything starts: not even the default data folder is made.
    TestSupport::TempDir home;
    // Given a home and no data folder, so the program would have to use its default place under
    // that home. The folder starts empty and must still be empty afterwards.
    ProgramRun unknown = runGame("--headless --frames 10 --scene=Nowhere", home.path());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("--scene expects one of the scenes PreStart, Start, MainMenu, Game, Victory, Backgrounds, "
                                  "RenderTest, got \"Nowhere\""),
              std::string::npos)
        << unknown.output;
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}
