#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Host.h"
#include "engine/ui/Driver.h"
#include "frame/scenes/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/AdditionalWordsSteps.h"
#include "support/AsyncWait.h"
#include "support/ChildProcess.h"
#include "support/LevelRoad.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace fs = std::filesystem;

// As a child of the kill test: the data folder, and the pipes to report on and wait on.
constexpr const char* folderVariable = "LUMETRIA_KILL_ROAD_FOLDER";
constexpr const char* reportVariable = "LUMETRIA_KILL_ROAD_REPORT";
constexpr const char* resumeVariable = "LUMETRIA_KILL_ROAD_RESUME";
// Set (to anything) for the long form: many kills per action instead of a few.
constexpr const char* longFormVariable = "LUMETRIA_KILL_ROAD_LONG";
constexpr const char* roadTest = "GameKillRoad.ThePlayedRoadEndsOnTheNextLevelWithEveryRewardSaved";

// The actions of the road, in the order played.
const std::vector<std::string> actions{"light hint tap", "light hint landing", "hidden word", "chest gift",
                                       "first word", "second word", "last word", "daily-word prize", "tournament prize"};

int descriptor(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : -1;
}

// A player's road over the real scenes of level 9 ("idea", "aid", "aide", hidden "die"): a
// light hint, the hidden word with its chest's gift, then the three words; on in the menu, the
// prize of the complete daily word "moon" and that of second place in an ended tournament, each
// opened as the menu opens them. Each action is announced before
// it starts ("b<i>") and once its saves are on disk ("d<i>"); as a child, the road then waits
// for one byte from the test before it goes on.
class GameKillRoad : public TestSupport::LevelRoad {
protected:
    void mark(char what, std::size_t action) {
        const int report = descriptor(reportVariable);
        if (report < 0) return;
        const std::string line = what + std::to_string(action) + "\n";
        (void)!::write(report, line.data(), line.size());
        char resume = 0;
        (void)!::read(descriptor(resumeVariable), &resume, 1);
    }

    // Until no save is under way: the worker's writes and their completions, without frames.
    void settleSaves() {
        for (int round = 0; round < 100 && (saves->getSavesUnderWayCount() > 0 || round < 3); ++round) {
            TestSupport::drainCompletions();
        }
        ASSERT_EQ(saves->getSavesUnderWayCount(), 0);
    }

    template <typename Play>
    void act(std::size_t action, Play play) {
        settleSaves();
        mark('b', action);
        play();
        settleSaves();
        mark('d', action);
    }

    // Frames to wait at most for a step whose loads run on worker threads: a loaded machine
    // (the kill test runs beside the whole suite) can take many frames to finish them.
    static constexpr int patience = 3000;

    void playRoad() {
        const char* folder = std::getenv(folderVariable);
        prepare("en", 9, folder ? fs::path(folder) : fs::path());
        markLessonsPassed();
        model->setHintLightCount(1);
        model->setCoinsCount(50);
        saves->getLevelEntity("en")->addOrUpdate("number", 9);
        // Every letter of the daily word won: its prize waits in the menu.
        const auto& daily = saves->getDailyWordEntity("en");
        daily->addOrUpdate("time", Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow().addSeconds(-600)));
        daily->addOrUpdate("word", "moon");
        daily->addOrUpdate("openedLetters", "0 1 2 3");
        saves->applyAll();
        // Where the road starts on disk.
        runToEnd(saves->saveAllAsync());
        registerGameScenes();
        Engine::UI::Driver driver(host);
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        host.runFor(1.0f, frameTime);
        auto* game = findOneRaw<TestSupport::GameController>();
        auto* ring = findOneRaw<Game::UI::Game::Letters>();
        ASSERT_TRUE(game && ring && game->getIsLevelLoaded());
        const auto& level = game->getLevel();
        ASSERT_EQ(level.getAdditionalWords().size(), 1u);
        const auto words = level.getCrossword().getWords();
        ASSERT_EQ(words.size(), 3u);

        act(0, [&] {
            ASSERT_TRUE(driver.click("Canvas/lightHintButton"));
            host.step(frameTime);
            ASSERT_EQ(model->getHintLightCount(), 0) << "the light hint was not taken";
        });
        act(1, [&] { ASSERT_TRUE(host.runUntil([&] { return !model->getOpenedLetters().empty(); }, frameTime, patience)); });
        act(2, [&] { TestSupport::dragWord(driver, *ring, level.getAdditionalWords().front()); });
        act(3, [&] { EXPECT_TRUE(TestSupport::pickUpAdditionalWordsGift(host, driver)); });
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) host.runFor(1.0f, frameTime);
            act(4 + i, [&] {
                TestSupport::dragWord(driver, *ring, words[i].getWord());
                if (i + 1 == words.size()) {
                    ASSERT_TRUE(
                        host.runUntil([&] { return host.world().getActiveSceneName() == "Victory"; }, frameTime, patience));
                } else {
                    // A word counts once its cells have opened.
                    ASSERT_TRUE(host.runUntil([&] { return game->getOpenedWords().size() == i + 1; }, frameTime, patience));
                }
            });
        }
        if (HasFatalFailure()) return;
        playMenuPrizes(driver);
    }

    // Picks the gifts up once the menu's gift screen shows them.
    void pickUpMenuGifts(Engine::UI::Driver& driver, Game::UI::Gift::GiftScreen& gifts) {
        ASSERT_TRUE(host.runUntil([&] { return gifts.getIsShown(); }, frameTime, patience));
        // The pick-up button pops in first.
        host.runFor(1.0f, frameTime);
        auto button = gifts.getObject()->findChild("ButtonPickUp");
        ASSERT_TRUE(button);
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button)));
        ASSERT_TRUE(host.runUntil([&] { return !gifts.getIsShown(); }, frameTime, patience));
    }

    // On from the victory to the menu, which pays the daily word's prize and a tournament's.
    void playMenuPrizes(Engine::UI::Driver& driver) {
        ASSERT_TRUE(pressContinue(driver));
        ASSERT_TRUE(host.runUntil([&] { return host.world().getActiveSceneName() == "MainMenu"; }, frameTime, patience));
        host.runFor(1.0f, frameTime);
        auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
        ASSERT_TRUE(menu && menu->getDailyWordWindow() && menu->getTournamentWindow() && menu->getGiftScreen());
        auto& daily = *menu->getDailyWordWindow();
        auto& tournament = *menu->getTournamentWindow();
        auto& gifts = *menu->getGiftScreen();
        act(7, [&] {
            daily.setIsCantCloseWindow(true);
            daily.showAnim();
            host.runFor(1.0f, frameTime);
            auto updating = daily.updateProgress();
            pickUpMenuGifts(driver, gifts);
            ASSERT_TRUE(daily.getIsButtonAsNext()) << "the daily word's prize was not taken";
        });
        daily.hideAnim();
        host.runFor(1.0f, frameTime);
        act(8, [&] {
            std::vector<Game::Types::MainMenu::TournamentPlayer> players;
            for (int place = 1; place <= 50; ++place) players.push_back({place == 2, place, "Opponent " + std::to_string(place), 90 - place});
            tournament.setData(Game::Managers::Tournaments::TournamentType::stars, true, players);
            tournament.setIsCantCloseWindow(true);
            tournament.setIsLockScroll(true);
            tournament.showAnim();
            pickUpMenuGifts(driver, gifts);
            ASSERT_TRUE(host.runUntil([&] { return !tournament.getIsCantCloseWindow(); }, frameTime, patience));
        });
    }
};

// What a start of the game on the folder finds: the saved values of the road's concern, read
// through the save manager's own load (a journal left by a kill is applied there).
struct Start {
    std::string state;
    bool isJournalApplied = false;
};

Start startOn(const fs::path& dataPath) {
    Engine::Host host;
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) {
        s.persistentDataPath = dataPath.string();
        s.culture = "en-US";
    });
    TestSupport::LogCapture log;
    Game::Managers::InternalData::Manager model;
    Game::Managers::Save::Manager saves;
    saves.init();
    TestSupport::finish(saves.loadAsync());
    saves.applyAll();
    Start start;
    start.isJournalApplied = log.contains("the change is completed", Engine::Log::Type::warning);
    start.state = "level " + std::to_string(model.getLevelNumber()) + ", words \"" + model.getOpenedWords() +
                  "\", letters \"" + model.getOpenedLetters() + "\", hidden \"" + model.getOpenedAdditionalWords() +
                  "\", level experience " + std::to_string(model.getLevelExperienceCount()) + ", earned coins " +
                  std::to_string(model.getEarnedCoinsCountOnLevel()) + ", coins " +
                  std::to_string(model.getCoinsCount()) + ", stars " + std::to_string(model.getStarsCount()) +
                  ", experience " + std::to_string(model.getExperienceCount()) + ", light hints " +
                  std::to_string(model.getHintLightCount()) + ", hammer hints " + std::to_string(model.getHintHammerCount()) +
                  ", daily word \"" + model.getDailyWord().toString() + "\" letters \"" + model.getDailyWordOpenedLetters() + "\"";
    host.shutdown();
    return start;
}

// The road run as a child of this test on dataPath, its output in the file output; it waits at
// each mark until resumed.
class RoadChild {
public:
    explicit RoadChild(const fs::path& dataPath, const fs::path& output) {
        int report[2];
        int resume[2];
        if (::pipe(report) != 0 || ::pipe(resume) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> words{"/proc/self/exe", std::string("--gtest_filter=") + roadTest};
        std::vector<std::string> variables = TestSupport::childVariables({
            {folderVariable, dataPath.string()},
            {reportVariable, std::to_string(report[1])},
            {resumeVariable, std::to_string(resume[0])},
            // The same hint cell and ring in every run.
            {"LUMETRIA_SEED", "20261219"},
        });
        std::vector<char*> argv = TestSupport::pointersTo(words);
        std::vector<char*> envp = TestSupport::pointersTo(variables);
        const std::string out = output.string();
        pid_ = ::fork();
        if (pid_ == 0) {
            const int log = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log < 0 || ::dup2(log, 1) < 0 || ::dup2(log, 2) < 0) ::_exit(127);
            ::close(report[0]);
            ::close(resume[1]);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(report[1]);
        ::close(resume[0]);
        report_ = ::fdopen(report[0], "r");
        resume_ = resume[1];
    }
    ~RoadChild() {
        if (pid_ > 0 && !isReaped_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (report_) std::fclose(report_);
        if (resume_ >= 0) ::close(resume_);
    }

    // The next mark ("b3", "d3"); empty once the child has gone.
    std::string nextMark() {
        char line[32];
        if (!std::fgets(line, sizeof line, report_)) return {};
        std::string mark(line);
        if (!mark.empty() && mark.back() == '\n') mark.pop_back();
        return mark;
    }
    void resume() { (void)!::write(resume_, "r", 1); }
    void kill() { ::kill(pid_, SIGKILL); }
    // The exit code; -1 when killed.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        isReaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* report_ = nullptr;
    int resume_ = -1;
    bool isReaped_ = false;
};

} // namespace

// Played alone, the road ends on level 10 in the menu with what it won on disk; the kill test
// below runs it as a child.
TEST_F(GameKillRoad, ThePlayedRoadEndsOnTheNextLevelWithEveryRewardSaved) {
    playRoad();
    if (HasFatalFailure()) return;
    EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
    const auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    const auto commonFile = Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string();
    EXPECT_EQ(savedLevelValue(levelFile, "number"), "10");
    EXPECT_EQ(savedLevelValue(levelFile, "openedAdditionalWords"), "");
    EXPECT_EQ(savedLevelValue(commonFile, "coins"), std::to_string(model->getCoinsCount()));
    EXPECT_EQ(savedLevelValue(commonFile, "lightHints"), "0");
    EXPECT_EQ(savedLevelValue(commonFile, "hammerHints"), std::to_string(model->getHintHammerCount()));
    EXPECT_GT(model->getCoinsCount(), 50 + 15 + 40 + 200);
    // The prize took the next word: nothing of it is open.
    const auto dailyFile = Game::Managers::Save::FileUtils::getFullDailyWordEnFileName().filename().string();
    EXPECT_NE(savedLevelValue(dailyFile, "word"), "moon");
    EXPECT_EQ(savedLevelValue(dailyFile, "openedLetters"), "");
}

// SIGKILL at points spread over every action's saves, from a fixed seed: the next start finds
// the state from before the action or from after it, never one between (a reward without its
// level, found words without their coins, a level lost).
TEST(GameKill, AGameKilledAnywhereOnTheRoadStartsFromTheStateBeforeOrAfterTheAction) {
    const bool isLongForm = std::getenv(longFormVariable) != nullptr;
    const int killsPerAction = isLongForm ? 15 : 2;
    TestSupport::TempDir dir;

    // A whole run first: the state at each mark, and how long each action took.
    std::vector<std::string> before(actions.size());
    std::vector<std::string> after(actions.size());
    std::vector<std::chrono::microseconds> duration(actions.size());
    {
        const fs::path data = dir / "reference";
        RoadChild child(data, dir / "reference.log");
        std::chrono::steady_clock::time_point started;
        for (std::string mark = child.nextMark(); !mark.empty(); mark = child.nextMark()) {
            const std::size_t action = std::stoul(mark.substr(1));
            ASSERT_LT(action, actions.size());
            (mark[0] == 'b' ? before : after)[action] = startOn(data).state;
            if (mark[0] == 'd') {
                duration[action] = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            }
            started = std::chrono::steady_clock::now();
            child.resume();
        }
        ASSERT_EQ(child.wait(), 0) << TestSupport::readBytes(dir / "reference.log");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            ASSERT_FALSE(after[i].empty()) << actions[i] << " was not reached";
            EXPECT_NE(before[i], after[i]) << actions[i] << " saved nothing";
        }
    }

    std::mt19937 random(20261219);
    int kills = 0;
    int old = 0;
    int fresh = 0;
    int other = 0;
    int journals = 0;
    for (std::size_t action = 0; action < actions.size(); ++action) {
        for (int k = 0; k < killsPerAction; ++k) {
            const fs::path data = dir / ("kill-" + std::to_string(action) + "-" + std::to_string(k));
            std::uniform_int_distribution<long> delay(0, duration[action].count() * 11 / 10);
            const std::chrono::microseconds killAfter(delay(random));
            {
                RoadChild child(data, dir / "kill.log");
                for (std::string mark = child.nextMark(); !mark.empty(); mark = child.nextMark()) {
                    if (mark == "b" + std::to_string(action)) {
                        child.resume();
                        std::this_thread::sleep_for(killAfter);
                        child.kill();
                        break;
                    }
                    child.resume();
                }
                EXPECT_EQ(child.wait(), -1) << TestSupport::readBytes(dir / "kill.log");
            }
            ++kills;
            const Start start = startOn(data);
            journals += start.isJournalApplied ? 1 : 0;
            if (start.state == before[action]) {
                ++old;
            } else if (start.state == after[action]) {
                ++fresh;
            } else {
                ++other;
                ADD_FAILURE() << actions[action] << ", killed after " << killAfter.count() << " us: " << start.state
                              << "\nbefore: " << before[action] << "\nafter:  " << after[action];
            }
            std::error_code ignored;
            fs::remove_all(data, ignored);
        }
    }
    std::cout << "kills " << kills << ", old " << old << ", new " << fresh << ", other " << other
              << " (a journal completed the change in " << journals << ")\n";
    EXPECT_EQ(other, 0);
    EXPECT_EQ(kills, static_cast<int>(actions.size()) * killsPerAction);
}
