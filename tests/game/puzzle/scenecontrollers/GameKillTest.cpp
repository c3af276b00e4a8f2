#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/TimeUtils.h"
#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/core/Host.h"
#include "engine/net/HttpService.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "data/network/ServerSettings.h"
#include "data/network/http/server/login/Data.h"
#include "meta/tournaments/Manager.h"
#include "meta/tournaments/Utils.h"
#include "support/ServerDouble.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButtons.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "services/advertisement/Manager.h"
#include "support/ScriptedMediationService.h"
#include "data/Constants.h"
#include "engine/core/Settings.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/AdditionalWordsSteps.h"
#include "support/AsyncWait.h"
#include "support/ChildProcess.h"
#include "support/LevelRoad.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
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

int descriptor(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : -1;
}

// A player's road over the real scenes of level 9 ("idea", "aid", "aide", hidden "die"): a
// crossword meaning opened for an advertisement and the rest of them bought for coins in the
// dictionary, a light hint from the stock, a bought hammer on the crossing of "idea" and "aid",
// a zipper from the stock, each from its tap to its landing, the hidden word whose main chest
// pays its coins with the daily word's last letter, its gift, then the words still closed, the
// last one winning the level; on in the menu, online against the server double, the prizes the
// menu pays by itself: second place in an ended tournament with its result seen, the daily word
// "moon" the chest completed, and the star chest the level's stars filled. Each action is
// announced before it starts ("b<i> <name>") and once its saves are on disk ("d<i>"); as a
// child, the road then waits for one byte from the test before it goes on.
class GameKillRoad : public TestSupport::LevelRoad {
protected:
    void mark(char what, std::size_t action, const std::string& name = {}) {
        const int report = descriptor(reportVariable);
        if (report < 0) return;
        const std::string line = what + std::to_string(action) + (name.empty() ? "" : " " + name) + "\n";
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
    void act(const std::string& name, Play play) {
        settleSaves();
        mark('b', actions_, name);
        play();
        settleSaves();
        mark('d', actions_);
        ++actions_;
    }

    // Until no hint flight is in the air: the letters are on screen.
    void land(TestSupport::GameController& game) {
        ASSERT_TRUE(runUntilSettled([&] { return !game.hasHintFlightsUnderWay(); }));
        runSettledFor(0.5f);
    }

    std::size_t actions_ = 0;
    TestSupport::ServerDouble server_;
    std::optional<TestSupport::SettingsOverride> serverSettings_;
    std::optional<Engine::HttpService> http_;

    void playRoad() {
        const char* folder = std::getenv(folderVariable);
        prepare("en", 9, folder ? fs::path(folder) : fs::path());
        // In the files, which the start applies: a light hint and a zipper in stock, no hammer
        // and no crossword meaning hint, so those two are bought; the hammer's 200 and the
        // meanings' 300, with some to spare; one star short of the chest, which the level's
        // stars fill.
        const auto& common = saves->getCommonEntity();
        common->addOrUpdate("lightHints", 1);
        common->addOrUpdate("hammerHints", 0);
        common->addOrUpdate("zipperHints", 1);
        common->addOrUpdate("crosswordWordDescsHints", 0);
        common->addOrUpdate("coins", 650);
        common->addOrUpdate("stars", 29);
        saves->getLevelEntity("en")->addOrUpdate("number", 9);
        // Three letters of the daily word won: the main chest opens the last, and its prize
        // waits in the menu.
        const auto& daily = saves->getDailyWordEntity("en");
        daily->addOrUpdate("time", Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow().addSeconds(-600)));
        daily->addOrUpdate("word", "moon");
        daily->addOrUpdate("openedLetters", "0 1 2");
        saves->applyAll();
        // After the files: the dictionary's lesson would hold its first tap.
        markLessonsPassed();
        markMenuLessonsPassed();
        // Where the road starts on disk.
        runToEnd(saves->saveAllAsync());
        goOnline();
        registerGameScenes();
        Engine::UI::Driver driver(host);
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        // As the start-up would: the tournaments from the server's time and the file.
        auto tournaments = Game::Managers::Tournaments::Manager::getInstance()->initAsync();
        runToEnd(tournaments);
        ASSERT_TRUE(tournaments.result()) << "the tournaments did not start";
        auto* game = findOneRaw<TestSupport::GameController>();
        auto* ring = findOneRaw<Game::UI::Game::Letters>();
        auto* grid = findOneRaw<Game::UI::Game::Crossword>();
        ASSERT_TRUE(game && ring && grid && game->getIsLevelLoaded());
        const auto& level = game->getLevel();
        ASSERT_EQ(level.getAdditionalWords().size(), 1u);
        const auto words = level.getCrossword().getWords();
        ASSERT_EQ(words.size(), 3u);

        playDictionary(driver);
        if (HasFatalFailure()) return;
        act("light hint", [&] {
            ASSERT_TRUE(driver.click("Canvas/lightHintButton"));
            ASSERT_EQ(model->getHintLightCount(), 0) << "the light hint was not taken";
            land(*game);
        });
        act("hammer on a crossing cell", [&] {
            ASSERT_TRUE(driver.click("Canvas/hammerHintButton"));
            runSettledFor(0.5f);
            ASSERT_TRUE(game->getIsHammerActive());
            // The "d" of "idea" and of "aid".
            const auto* crossing = grid->getCell({1, 0});
            ASSERT_TRUE(crossing && crossing->checkWordIntersection());
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(crossing->getUIImageClosed()->object())));
            ASSERT_EQ(model->getUsedHammerHintsCount(), 1) << "the hammer was not applied";
            land(*game);
        });
        act("zipper", [&] {
            ASSERT_TRUE(driver.click("Canvas/zipperHintButton"));
            ASSERT_EQ(model->getHintZipperCount(), 0) << "the zipper was not taken";
            land(*game);
        });
        act("hidden word", [&] { TestSupport::dragWord(driver, *ring, level.getAdditionalWords().front()); });
        act("chest gift", [&] { EXPECT_TRUE(TestSupport::pickUpAdditionalWordsGift(host, driver)); });
        using Game::Enums::Game::CrosswordCellState;
        using Game::Enums::Game::CrosswordResultCheck;
        // The hints' letters may leave a word that, dragged, completes the others through their
        // crossings: that word wins the level, whichever of the words it is.
        const auto isWinning = [&](const Korvalin::Common::LetterString& word) {
            const auto* own = grid->getWordCells(word);
            for (const auto& other : words) {
                for (const auto* cell : *grid->getWordCells(other.getWord())) {
                    if (cell->getState() != CrosswordCellState::opened && std::find(own->begin(), own->end(), cell) == own->end()) {
                        return false;
                    }
                }
            }
            return true;
        };
        bool isWon = false;
        for (std::size_t i = 0; i < words.size() && !isWon; ++i) {
            const auto& word = words[i].getWord();
            runSettledFor(1.0f);
            if (grid->checkWord(word) == CrosswordResultCheck::opened) continue;
            isWon = isWinning(word);
            act(isWon ? "winning word" : "word " + word.toString(), [&] {
                TestSupport::dragWord(driver, *ring, word);
                if (isWon) {
                    ASSERT_TRUE(runUntilActive("Victory", 3000));
                } else {
                    ASSERT_TRUE(runUntilSettled([&] { return grid->checkWord(word) == CrosswordResultCheck::opened; }));
                }
            });
        }
        ASSERT_TRUE(isWon) << "no word was left to win the level";
        if (HasFatalFailure()) return;
        playMenuPrizes(driver);
    }

    // The dictionary, opened by its button: the first crossword meaning for an advertisement of
    // the scripted service, then the others for 300 coins.
    void playDictionary(Engine::UI::Driver& driver) {
        using Game::Managers::Advertisement::RewardedActionID;
        auto* ads = Game::Managers::Advertisement::Manager::getInstance();
        ASSERT_TRUE(ads);
        advertising_ = TestSupport::installScriptedAdvertising(host, *ads);
        ASSERT_TRUE(runUntilSettled([ads] { return ads->getIsShowRewardedReady(RewardedActionID::wordDescriptionDictionary); }));
        const std::string windowPath = std::string("Canvas/") + Game::SceneControllers::GameSceneWordDescriptionDictionary::windowName;
        ASSERT_TRUE(driver.click("Canvas/wordDescriptionDictionaryButton"));
        runSettledFor(1.0f);
        auto* window = findOneRaw<Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow>();
        ASSERT_TRUE(window && window->getIsShown()) << "the dictionary did not open";
        // The entry's button pops in once the list has settled.
        const std::string advertised = windowPath + "/Content/Words/Crossword/Content/Item0/Advertisement/Button";
        auto* button = driver.find(advertised) ? driver.find(advertised)->getComponent<Game::UI::UniversalButton>().get() : nullptr;
        ASSERT_TRUE(button);
        ASSERT_TRUE(runUntilSettled([button] { return button->getIsEnable() && button->getAlpha() > 0.95f; }));
        act("advertised meaning", [&] {
            ASSERT_TRUE(driver.click(advertised));
            ASSERT_TRUE(runUntilSettled([&] { return model->getUsedCrosswordWordDescsAdvertisementCount() == 1; }))
                << "the advertisement opened no meaning";
            runSettledFor(0.2f);
        });
        act("meaning purchase", [&] {
            ASSERT_TRUE(driver.click(windowPath + "/Content/Buttons/" +
                                     Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryButtons::crosswordWordDescsHintButtonName));
            ASSERT_TRUE(model->getIsUsedCrosswordWordDescsHint()) << "the meanings were not bought";
            runSettledFor(0.2f);
        });
        window->hideAnim();
        runSettledFor(1.0f);
        ASSERT_FALSE(window->getIsShown());
    }

    std::shared_ptr<TestSupport::ScriptedMediationService> advertising_;

    // The game server double with the player's account, and an ended tournament of the day
    // before in which the player came second.
    void goOnline() {
        auto account = server_.addAccount("device-abc");
        model->setLoginData(std::make_shared<Game::Network::Http::Server::Login::Data>(account.deploymentUserID, account.userID,
                                                                                      account.supportID, account.token, false));
        server_.setCurrentTime("2026 12 18 10 0 0");
        Engine::CurlHttpClient::Options options;
        options.maxPollWaitMilliseconds = 5;
        http_.emplace(host, std::make_unique<Engine::CurlHttpClient>(options));
        serverSettings_.emplace([this](Engine::Settings& s) { Game::Network::ServerSettings::setGameServerUrl(s, server_.baseUrl()); });
        std::string file = "\xEF\xBB\xBF" "1\n0\n2026 12 17 9 0 0\n0\ntrue\nfalse\n20\n2026 12 17 9 0 0\n";
        file += "0\nOpponent\n0\n40\n0\n2026 12 17 9 0 0\n";
        const auto path = Game::Managers::Tournaments::Utils::getFullFilename("en");
        fs::create_directories(path.parent_path());
        TestSupport::writeBytes(path, file);
    }

    // Picks the gifts up once the menu's gift screen shows them.
    void pickUpMenuGifts(Engine::UI::Driver& driver, Game::UI::Gift::GiftScreen& gifts) {
        ASSERT_TRUE(runUntilSettled([&] { return gifts.getIsShown(); }, 3000));
        // The pick-up button pops in first.
        runSettledFor(1.0f);
        auto button = gifts.getObject()->findChild("ButtonPickUp");
        ASSERT_TRUE(button);
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button)));
        ASSERT_TRUE(runUntilSettled([&] { return !gifts.getIsShown(); }, 3000));
    }

    // On from the victory to the menu, which opens by itself the tournament's result, then the
    // complete daily word, then fills the star chest, each paying its prize.
    void playMenuPrizes(Engine::UI::Driver& driver) {
        ASSERT_TRUE(pressContinue(driver));
        ASSERT_TRUE(runUntilActive("MainMenu", 3000));
        auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
        ASSERT_TRUE(menu);
        const auto& refs = menu->getReferences();
        auto& tournament = *refs.uiTournamentWindow;
        auto& daily = *refs.uiDailyWordWindow;
        auto& gifts = *refs.uiGiftScreen;
        act("tournament prize", [&] {
            pickUpMenuGifts(driver, gifts);
            ASSERT_TRUE(runUntilSettled([&] { return !tournament.getIsCantCloseWindow(); }, 3000)) << "the tournament's prize was not taken";
        });
        act("daily-word prize", [&] {
            // Closing the standings lets the complete word's window come.
            ASSERT_TRUE(driver.click("Canvas/TournamentWindow/PlaceButtonClose/ButtonClose"));
            pickUpMenuGifts(driver, gifts);
            ASSERT_TRUE(runUntilSettled([&] { return daily.getIsButtonAsNext(); }, 3000)) << "the daily word's prize was not taken";
        });
        act("star chest gift", [&] {
            // Closing the word's window lets the star chest fill.
            tap(driver, *daily.getParts().uiButton);
            runSettledFor(1.0f);
            daily.hideAnim();
            pickUpMenuGifts(driver, gifts);
            ASSERT_EQ(model->getPrevStarsCount(), model->getStarsCount());
        });
    }
};

// What a start of the game on the folder finds: the saved values of the road's concern, read
// through the save manager's own load (a journal left by a kill is applied there).
struct Start {
    std::string state;
    bool isJournalApplied = false;
};

// The ended and seen lines of the tournament's file: the rest (the pause drawn at the seeing)
// is not the road's concern.
std::string tournamentState(const fs::path& dataPath) {
    const fs::path path = dataPath / Game::Constants::tournamentsDir / Game::Constants::tournamentEnFilename;
    if (!fs::exists(path)) return "none";
    const std::string file = TestSupport::readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 6 && start < file.size()) {
        const std::size_t end = file.find('\n', start);
        lines.push_back(file.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (lines.size() < 6) return "cut";
    return std::string(lines[4] == "true" ? "ended" : "running") + (lines[5] == "true" ? ", seen" : ", not seen");
}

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
    start.state = "level " + std::to_string(model.getLevelNumber()) + " of pool " +
                  std::to_string(model.getLevelPoolNumber()) + ", words \"" + model.getOpenedWords() + "\", letters \"" +
                  model.getOpenedLetters() + "\", hidden \"" + model.getOpenedAdditionalWords() + "\", level experience " +
                  std::to_string(model.getLevelExperienceCount()) + ", earned coins " +
                  std::to_string(model.getEarnedCoinsCountOnLevel()) + ", mistakes " +
                  std::to_string(model.getMistakesCountOnLevel()) + ", coins " + std::to_string(model.getCoinsCount()) +
                  ", stars " + std::to_string(model.getStarsCount()) + ", experience " +
                  std::to_string(model.getExperienceCount()) + ", hints " + std::to_string(model.getHintLightCount()) + "/" +
                  std::to_string(model.getHintHammerCount()) + "/" + std::to_string(model.getHintZipperCount()) +
                  ", used " + std::to_string(model.getUsedLightHintsCount()) + "/" +
                  std::to_string(model.getUsedHammerHintsCount()) + "/" + std::to_string(model.getUsedZipperHintsCount()) +
                  ", daily word \"" + model.getDailyWord().toString() + "\" letters \"" + model.getDailyWordOpenedLetters() + "\"" +
                  ", meanings \"" + model.getOpenedCrosswordWordDescs() + "\"/\"" + model.getOpenedAdditionalWordDescs() +
                  "\" bought " + (model.getIsUsedCrosswordWordDescsHint() ? "yes" : "no") + "/" +
                  (model.getIsUsedAdditionalWordDescsHint() ? "yes" : "no") + " advertised " +
                  std::to_string(model.getUsedCrosswordWordDescsAdvertisementCount()) + "/" +
                  std::to_string(model.getUsedAdditionalWordDescsAdvertisementCount()) + ", meaning hints " +
                  std::to_string(model.getHintCrosswordWordDescsCount()) + "/" +
                  std::to_string(model.getHintAdditionalWordDescsCount()) + ", tournament " + tournamentState(dataPath);
    host.shutdown();
    return start;
}

// The folders of the test's own where a killed child's temporary folders go, as it never
// removes them itself: the test removes them with these.
struct ChildFolders {
    TestSupport::TempDir temporary;
    TestSupport::TempDir memory{TestSupport::TempDir::memoryBase()};
};

// The road run as a child of this test on dataPath, its output in the file output and its
// temporary folders in folders; it waits at each mark until resumed.
class RoadChild {
public:
    RoadChild(const fs::path& dataPath, const fs::path& output, const ChildFolders& folders) {
        int report[2];
        int resume[2];
        if (::pipe(report) != 0 || ::pipe(resume) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> words{"/proc/self/exe", std::string("--gtest_filter=") + roadTest};
        std::vector<std::string> variables = TestSupport::childVariables({
            {folderVariable, dataPath.string()},
            {reportVariable, std::to_string(report[1])},
            {resumeVariable, std::to_string(resume[0])},
            {"TMPDIR", folders.temporary.path().string()},
            {TestSupport::TempDir::memoryBaseVariable, folders.memory.path().string()},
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
        char line[128];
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
    EXPECT_EQ(savedLevelValue(commonFile, "zipperHints"), "0");
    EXPECT_EQ(savedLevelValue(levelFile, "usedHammerHints"), "0");
    // The meanings' 300 and the hammer's 200 went; the victory's 15, the hidden word's, the
    // tournament's 200, the daily word's 40 and the star chest's 30 came.
    EXPECT_GT(model->getCoinsCount(), 650 - 300 - 200 + 15 + 200 + 40 + 30);
    EXPECT_EQ(savedLevelValue(levelFile, "openedCrosswordWordDescs"), "");
    EXPECT_EQ(savedLevelValue(commonFile, "crosswordWordDescsHints"), "0");
    EXPECT_EQ(tournamentState(fs::path(Engine::Settings::get().persistentDataPath)), "ended, seen");
    EXPECT_LT(model->getStarsCount(), 30);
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
    const ChildFolders childFolders;

    // A whole run first: the actions, the state at each mark, and how long each action took.
    std::vector<std::string> actions;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::chrono::microseconds> duration;
    {
        const fs::path data = dir / "reference";
        RoadChild child(data, dir / "reference.log", childFolders);
        std::chrono::steady_clock::time_point started;
        for (std::string mark = child.nextMark(); !mark.empty(); mark = child.nextMark()) {
            const std::size_t action = std::stoul(mark.substr(1));
            if (mark[0] == 'b') {
                ASSERT_EQ(action, actions.size());
                const auto blank = mark.find(' ');
                actions.push_back(blank == std::string::npos ? mark : mark.substr(blank + 1));
                before.emplace_back();
                after.emplace_back();
                duration.emplace_back();
            }
            ASSERT_LT(action, actions.size());
            (mark[0] == 'b' ? before : after)[action] = startOn(data).state;
            if (mark[0] == 'd') {
                duration[action] = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            }
            started = std::chrono::steady_clock::now();
            child.resume();
        }
        ASSERT_EQ(child.wait(), 0) << TestSupport::readBytes(dir / "reference.log");
        // The meanings, the hints, the hidden word and its gift, then at least the winning word.
        ASSERT_GE(actions.size(), 8u);
        EXPECT_NE(std::find(actions.begin(), actions.end(), "winning word"), actions.end());
        EXPECT_EQ(actions.back(), "star chest gift");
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
                RoadChild child(data, dir / "kill.log", childFolders);
                const std::string begins = "b" + std::to_string(action) + " ";
                for (std::string mark = child.nextMark(); !mark.empty(); mark = child.nextMark()) {
                    if (mark.rfind(begins, 0) == 0) {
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
    std::string played;
    for (const auto& action : actions) played += (played.empty() ? "" : ", ") + action;
    std::cout << "kills " << kills << " over " << played << ": old " << old << ", new " << fresh << ", other " << other
              << " (a journal completed the change in " << journals << ")\n";
    EXPECT_EQ(other, 0);
    EXPECT_EQ(kills, static_cast<int>(actions.size()) * killsPerAction);
}
