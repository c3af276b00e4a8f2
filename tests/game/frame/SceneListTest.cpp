/*
 * Loads the game's scenes in two ways: inside a test host, where activations and captions are
 * compared, and by launching the built program in headless mode, where printed lines and the exit
 * code are compared. The first way covers the chain from the first scene to the main menu and the
 * scenes that stay put. The second covers the command-line options and the refusal of an unknown
 * scene name.
 */
#include "frame/SceneList.h"

#include "frame/scenecontrollers/Placeholder.h"
#include "frame/sceneinit/Base.h"
#include "support/GameScenes.h"
#include "support/TempDir.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;

namespace {

using SceneList = TestSupport::GameScenes;

// The scene captions: the texts straight under a canvas root (a button's caption or a
// window's label sits deeper).
std::vector<std::string> captions(Engine::World& world) {
    std::vector<std::string> found;
    for (const auto& text : world.findObjectsOfType<Engine::UI::Text>()) {
        auto* parent = text->object()->parent();
        // A parent with no parent of its own is a root, so only texts one level below a root pass;
        // a text that is itself a root is skipped as well.
        if (parent && !parent->parent()) found.push_back(text->getText());
    }
    return found;
}

struct ProgramRun {
    // Stays -1 when the program could not be launched or did not end by a normal exit, such as on
    // a signal.
    int exitCode = -1;
    std::string output;
};

// Runs the game's program with arguments and collects what it prints on both streams.
ProgramRun runGame(const std::string& arguments) {
    ProgramRun run;
    std::string command = std::string(LUMETRIA_APP) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    // The pipe is read to its end first; pclose then waits for the program and returns a wait
    // status, from which the exit code has to be unpacked.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST_F(SceneList, TheFirstSceneGoesOnThroughStartToTheMainMenuWhichShowsItsName) {
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene(Game::SceneList::firstSceneName));
    // Half a second in steps of 1/60 gives about 30 frames, enough for both hand-overs.
    host.runFor(0.5f, 1.0f / 60.0f);
    EXPECT_EQ(activated, (std::vector<std::string>{"PreStart", "Start", "MainMenu"}));
    EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
    EXPECT_EQ(captions(host.world()), std::vector<std::string>{"MainMenu"});
}

TEST_F(SceneList, EveryPlaceholderSceneShowsItsNameAndStaysThere) {
    registerGameScenes();
    for (const char* name : {"Game", "Victory", "Backgrounds"}) {
        SCOPED_TRACE(name);
        // The activation record grows across loads, so it is emptied to compare with a single
        // name.
        activated.clear();
        ASSERT_TRUE(host.world().loadScene(name));
        host.runFor(0.5f, 1.0f / 60.0f);
        EXPECT_EQ(activated, std::vector<std::string>{name});
        EXPECT_EQ(captions(host.world()), std::vector<std::string>{name});
    }
}

TEST(SceneListProgram, TheHeadlessRunPrintsEachActivationAndEndsWell) {
    TestSupport::TempDir dir;
    ProgramRun run = runGame("--headless --data-dir=" + dir.path().string() + " --frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output,
              "scene \"PreStart\" active at frame 0\n"
              "scene \"Start\" active at frame 4\n"
              "scene \"MainMenu\" active at frame 8\n");
}

TEST(SceneListProgram, ADirectStartOpensTheNamedSceneAndAnUnknownNameIsRefused) {
    TestSupport::TempDir dir;
    ProgramRun victory = runGame("--headless --data-dir=" + dir.path().string() + " --frames 10 --scene=Victory");
    EXPECT_EQ(victory.exitCode, 0) << victory.output;
    EXPECT_EQ(victory.output, "scene \"Victory\" active at frame 0\n");

    ProgramRun unknown = runGame("--headless --frames 10 --scene=Nowhere");
    // Exit code 2 tells a refusal apart from the 0 of a good run and the -1 of a failed launch.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("no scene \"Nowhere\"; the scenes are: PreStart Start MainMenu Game Victory Backgrounds"),
              std::string::npos)
        << unknown.output;
}
