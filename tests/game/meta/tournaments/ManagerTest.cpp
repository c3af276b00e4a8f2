/*
 * Checks the tournament manager directly, against a connection and a server that the fixture
 * controls. The scenario tests write tournament files by hand, run initAsync() to read the server
 * time and load them, then move time on with host.step() or the server's clock. They compare the
 * manager's answers, the (language, seconds) calls collected by listeners, and the bytes on the
 * disk. Files have to be in place before initAsync(), and background writes must finish before a
 * file is read back. The last suite makes the manager's saves fail and shows that the next one
 * catches up.
 */
#include "meta/tournaments/Manager.h"

#include "data/localization/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/Journal.h"
#include "data/save/UnreadableFileError.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "meta/tournaments/Bot.h"
#include "meta/tournaments/ITournamentWindow.h"
#include "meta/tournaments/Utils.h"
#include "server/connection/setdata/Function.h"
#include "support/FrontsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Tournaments = Game::Managers::Tournaments::Manager;

namespace {

// Creates a manager for each test but leaves initAsync() to the test, so that time, files and
// connection can be arranged first.
class TournamentsManager : public TestSupport::FrontsFixture {
protected:
    void SetUp() override {
        // The base comes first: the manager takes the connection manager at its creation and is
        // refused without one.
        FrontsFixture::SetUp();
        manager = Engine::Object::create("Tournaments")->addComponent<Tournaments>();
        manager->addOnlineEvent([this](bool isOnline) { heard.push_back(isOnline); });
    }

    std::shared_ptr<Tournaments> manager;
    // The online states passed to the callback, in order. The callback is added before
    // initAsync(), so the start-up's own call is recorded too.
    std::vector<bool> heard;
};

} // namespace

TEST_F(TournamentsManager, CreationTakesTheConnectionManagerAndMakesBothLanguagesLists) {
    EXPECT_EQ(manager->getConnectionManager(), &connection());
    EXPECT_TRUE(manager->object()->isKeptAcrossScenes());
    for (const char* id : {"en", "ru"}) {
        EXPECT_EQ(manager->getTimeEndEventsCount(id), 0u);
        EXPECT_EQ(manager->getTimePauseEventsCount(id), 0u);
    }
    // Lists exist for "en" and "ru" alone; adding to any other language throws instead of creating
    // a list.
    EXPECT_THROW(manager->addTimeEndEvent("de", [](const std::string&, int) {}), std::out_of_range);
}

TEST_F(TournamentsManager, WithoutTheConnectionManagerCreationIsRefused) {
    Engine::Object::destroy(connection().getObject());
    // The step lets the destruction take effect before the second manager looks for the connection
    // manager.
    host.step();
    TestSupport::LogCapture captured;
    auto refused = Engine::Object::create("Second")->addComponent<Tournaments>();
    // The refusal does not reach the caller as an exception. It shows in the log and in the
    // missing connection manager below.
    EXPECT_TRUE(std::any_of(captured.entries().begin(), captured.entries().end(), [](const auto& entry) {
        return entry.message.find("the connection manager must be created first") != std::string::npos;
    }));
    EXPECT_EQ(refused->getConnectionManager(), nullptr);
    // The refused manager does not displace the first one as the instance.
    EXPECT_EQ(Tournaments::getInstance(), manager.get());
}

TEST_F(TournamentsManager, InitAsyncReadsTheServerTimeAndFollowsTheConnectionState) {
    // A leap day just before midnight: the day comes out as 29 only if the whole stamp is carried
    // over correctly.
    game.setCurrentTime("2024 02 29 23 59 07");
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_TRUE(manager->getIsInitialized());
    EXPECT_TRUE(manager->getIsOnline());
    ASSERT_TRUE(manager->getServerTime());
    EXPECT_EQ(manager->getServerTime()->getDay(), 29);
    for (const char* id : {"en", "ru"}) {
        // The level data and the opponents' names are loaded by the start-up for both languages.
        EXPECT_NO_THROW((void)manager->getLevelsInfo(id).getInfo(11)) << id;
        EXPECT_FALSE(manager->getBotNames(id).empty()) << id;
    }
    // The current state is passed on at the end of the start-up.
    EXPECT_EQ(heard, std::vector<bool>{true});

    goOffline();
    EXPECT_FALSE(manager->getIsOnline());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// An offline start never subscribes to the connection, so its later return is neither heard nor
// reflected in getIsOnline().
TEST_F(TournamentsManager, InitAsyncOfflineCompletesWithFalseAndTakesNoCallback) {
    goOffline();
    EXPECT_FALSE(run(manager->initAsync()));
    EXPECT_FALSE(manager->getIsInitialized());
    EXPECT_FALSE(manager->getIsOnline());
    EXPECT_FALSE(manager->getServerTime());
    connection().setIsOnline(true, false);
    settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(manager->getIsOnline());
}

TEST_F(TournamentsManager, WithoutATournamentEveryQueryAnswersNoneAndAScoreIsIgnored) {
    goOffline();
    EXPECT_FALSE(run(manager->initAsync()));
    for (const char* languageID : {"en", "ru", "de"}) {
        SCOPED_TRACE(languageID);
        EXPECT_FALSE(manager->checkIsTournamentAvailable(languageID));
        // Asking whether a tournament is available gives false even for the unknown "de", but
        // asking for its type throws, since there is no value to give.
        EXPECT_THROW(manager->getTournamentType(languageID), std::out_of_range);
        auto adding = manager->addPlayerScoreAsync(languageID, 3, 12, 2);
        // Done without a single host step, because there is nothing to add the score to. result()
        // would rethrow an error held by the task.
        EXPECT_TRUE(adding.isDone());
        adding.result();
    }
    // An offline start does not create the tournament folder either; an online one does.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Engine::Settings::get().persistentDataPath) / "Tournaments"));
}

namespace {

using Game::Managers::Tournaments::TournamentType;
using Game::Types::DateTime;
namespace TournamentFiles = Game::Managers::Tournaments;

// The scenarios' present moment. A tournament begun at 12:00 that day has run for one hour, and
// one begun on the 13th at 9:00 has run for 28 and is over.
constexpr const char* serverNow = "2026 3 14 13 0 0";

DateTime at(const char* stamp) { return Game::Utils::TimeUtils::fromCrossTimeStampString(stamp); }

// A tournament file: the header and one opponent with one game due at gameTime s.
std::string fileText(const char* begin, int pauseTime, bool isEnded, bool isViewed, int playerScore, int gameTime = 600) {
    // The begin stamp appears twice, in the header and as the opponent's last line. Crediting the
    // game turns the "false" before gameTime into "true" and replaces that last stamp with the
    // server time. The 7 is what the opponent gains by the game.
    return std::string("\xEF\xBB\xBF") + "1\n1\n" + begin + "\n" + std::to_string(pauseTime) + "\n" +
           (isEnded ? "true" : "false") + "\n" + (isViewed ? "true" : "false") + "\n" + std::to_string(playerScore) +
           "\n1 1 1 0 0 0\n2\nBob\n\n0\n1\nfalse\n" + std::to_string(gameTime) + "\n7\n" + begin + "\n";
}

class TournamentsScenario : public TournamentsManager {
protected:
    void SetUp() override {
        TournamentsManager::SetUp();
        // Early enough although the manager already exists, because it reads the server time in
        // initAsync().
        game.setCurrentTime(serverNow);
        model.setLevelNumber(40);
    }

    static std::filesystem::path file(const char* languageID) {
        return TournamentFiles::Utils::getFullFilename(languageID);
    }
    static void writeFile(const char* languageID, const std::string& text) {
        // The tests write before initAsync(), which is what would otherwise create the folder.
        std::filesystem::create_directories(TournamentFiles::Utils::getFullDir());
        TestSupport::writeBytes(file(languageID), text);
    }
    static std::string fileOf(const char* languageID) {
        // Saves are written in the background; without the wait the old content could be read.
        Game::Managers::Save::AtomicFile::waitForPendingWrites();
        return TestSupport::readBytes(file(languageID));
    }
    // (languageID, time) of every end and pause call.
    void listen() {
        for (const char* id : {"en", "ru"}) {
            manager->addTimeEndEvent(id, [this](const std::string& l, int t) { ends.emplace_back(l, t); });
            manager->addTimePauseEvent(id, [this](const std::string& l, int t) { pauses.emplace_back(l, t); });
        }
    }
    // Steps of exactly one second, each of which gives one tick of the tournament clocks.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) host.step(1.0f);
    }

    std::vector<std::pair<std::string, int>> ends;
    std::vector<std::pair<std::string, int>> pauses;
};

} // namespace

TEST_F(TournamentsScenario, AnOfflineStartStaysInertEvenAfterTheConnectionReturns) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5));
    listen();
    goOffline();
    EXPECT_FALSE(run(manager->initAsync()));
    connection().setIsOnline(true, false);
    settle();
    // The "en" file is valid, yet it is not loaded: loading belongs to the start-up, and the
    // connection's return does not repeat that.
    for (const char* id : {"en", "ru"}) EXPECT_FALSE(manager->checkIsTournamentExists(id));
    run(manager->addPlayerScoreAsync("en", 3, 12, 2));
    EXPECT_FALSE(run(manager->createTournament("en", TournamentType::stars)));
    EXPECT_FALSE(run(manager->setIsTournamentViewedAfterEnded("en")));
    EXPECT_FALSE(run(manager->endTournament("en", true)));
    manager->recalcTournamentTime("en");
    manager->recalcBots();
    seconds(3);
    EXPECT_EQ(fileOf("en"), fileText("2026 3 14 12 0 0", 0, false, false, 5));
    EXPECT_TRUE(ends.empty());
    // Neither the calls above nor the three seconds may set off a series of server time requests.
    EXPECT_TRUE(game.requests("getCurrentTime").size() <= 1u);
}

TEST_F(TournamentsScenario, AStaleFileLoadsEndedAndCallsNothing) {
    // Begun 52 hours before the server's time, well past the 24 hours a tournament can last, so it
    // counts as ended although its flag says false.
    const auto stale = fileText("2026 3 12 9 0 0", 0, false, false, 5);
    writeFile("en", stale);
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    ASSERT_TRUE(manager->checkIsTournamentExists("en"));
    EXPECT_FALSE(manager->checkIsTournamentAvailable("en"));
    EXPECT_EQ(manager->getTournamentRemainingTime("en"), 0);
    // Bob's 7 points would have put the player second; first place shows that they were left out.
    EXPECT_EQ(manager->getTournamentPlayerPlaceAndScore("en"), (std::pair<int, int>{1, 5}));
    seconds(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(pauses.empty());
    // The opponent's game was not credited, and nothing was saved.
    EXPECT_EQ(fileOf("en"), stale);
    // A won level in an ended tournament adds nothing either.
    run(manager->addPlayerScoreAsync("en", 3, 12, 2));
    EXPECT_EQ(manager->getTournamentPlayerScore("en"), 5);
}

TEST_F(TournamentsScenario, TheStartUpCreditsARunningTournamentsOpponentsAndSavesIt) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 600));
    EXPECT_TRUE(run(manager->initAsync()));
    ASSERT_TRUE(manager->checkIsTournamentAvailable("en"));
    // 86400 s less the hour since 12:00.
    EXPECT_EQ(manager->getTournamentRemainingTime("en"), 82800);
    // Bob's game was due at 12:10, so he has 7 against the player's 5.
    EXPECT_EQ(manager->getTournamentPlayerPlaceAndScore("en"), (std::pair<int, int>{2, 5}));
    // The saved game carries the done flag and the server time as its new stamp, so the next start
    // does not credit it again.
    EXPECT_NE(fileOf("en").find("\ntrue\n600\n7\n" + std::string(serverNow) + "\n"), std::string::npos);
    EXPECT_FALSE(manager->checkIsTournamentExists("ru"));
}

TEST_F(TournamentsScenario, ACreatedTournamentHasTwentyTwoToTwentyFourHoursAndIsSaved) {
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    // Already there before the first tournament is created: the start-up makes the folder that
    // later saves rely on.
    EXPECT_TRUE(std::filesystem::is_directory(TournamentFiles::Utils::getFullDir()));
    EXPECT_TRUE(run(manager->createTournament("en", TournamentType::crosswordWordLetters)));
    // Creation itself reports the remaining time once, without waiting for a tick.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, "en");
    // 22 and 24 hours in seconds. The length varies, so a range is checked.
    EXPECT_GE(ends[0].second, 79200);
    EXPECT_LE(ends[0].second, 86400);
    EXPECT_TRUE(manager->checkIsTournamentAvailable("en"));
    EXPECT_EQ(manager->getTournamentType("en"), TournamentType::crosswordWordLetters);
    ASSERT_NE(manager->getTournament("en"), nullptr);
    EXPECT_EQ(manager->getTournament("en")->getParticipants().size(), 50u);
    EXPECT_EQ(fileOf("en"), manager->getTournament("en")->toText());

    // The tournament's type decides which of the numbers counts. For crosswordWordLetters it is
    // the second, so the score becomes 12 and not 3 or 2.
    run(manager->addPlayerScoreAsync("en", 3, 12, 2));
    EXPECT_EQ(manager->getTournamentPlayerScore("en"), 12);
    EXPECT_EQ(fileOf("en"), manager->getTournament("en")->toText());
    // Creation refuses an unknown language with invalid_argument, where the queries throw
    // out_of_range.
    EXPECT_THROW((void)run(manager->createTournament("de", TournamentType::stars)), std::invalid_argument);
}

TEST_F(TournamentsScenario, WithoutTheServerTimeCreationKeepsTheOldTournament) {
    // A game at 90000 s lies 25 hours after the beginning, past the end of the day, so it never
    // falls due and the start-up has nothing to save.
    const auto running = fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000);
    writeFile("en", running);
    EXPECT_TRUE(run(manager->initAsync()));
    // Set after the start-up, which needs the server time itself. A creation that cannot read the
    // time gives up before touching the running tournament or its file.
    game.setFault("getCurrentTime", TestSupport::ServerDouble::Fault::http(500, "down"));
    EXPECT_FALSE(run(manager->createTournament("en", TournamentType::stars)));
    EXPECT_TRUE(manager->checkIsTournamentAvailable("en"));
    EXPECT_EQ(manager->getTournamentPlayerScore("en"), 5);
    EXPECT_EQ(fileOf("en"), running);
}

TEST_F(TournamentsScenario, OfflineTheClockTicksOnAndTheRefreshHoldsUntilOnline) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    seconds(2);
    // The refresh runs on a 30 s countdown, of which two seconds have passed.
    EXPECT_EQ(manager->getTimerBotsRemainingSeconds(), 28);
    goOffline();
    ends.clear();
    seconds(4);
    // The start left 82800 s and two ticks were used before going offline, so four more give 82797
    // down to 82794. The tournament clock needs no connection between ticks.
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, int>>{{"en", 82797}, {"en", 82796}, {"en", 82795}, {"en", 82794}}));
    EXPECT_TRUE(manager->getIsTimerBotsPaused());
    // The countdown is held, not reset: the four offline seconds leave it at 28.
    EXPECT_EQ(manager->getTimerBotsRemainingSeconds(), 28);

    connection().setIsOnline(true, false);
    EXPECT_FALSE(manager->getIsTimerBotsPaused());
    // Clears the start-up's own request, so the counts below belong to the refresh alone.
    game.clearRequests();
    // From 28, 27 seconds leave 1 and nothing is asked yet; the next second brings it to zero and
    // starts the refresh.
    seconds(27);
    EXPECT_TRUE(game.requests("getCurrentTime").empty());
    seconds(1);
    // The countdown is off while the refresh is under way, so its being enabled again marks the
    // end. It then starts over from 30.
    EXPECT_TRUE(until([&] { return game.requests("getCurrentTime").size() == 1u && manager->getIsTimerBotsEnabled(); }));
    EXPECT_EQ(manager->getTimerBotsRemainingSeconds(), 30);
}

TEST_F(TournamentsScenario, RecalculationAfterBackgroundTimeEndsTheDay) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    // The tournament ended at 12:00:00 that day, one second earlier. The server's clock jumps
    // without any tick, as after a stay in the background.
    game.setCurrentTime("2026 3 15 12 0 1");
    manager->recalcTournamentTime("en");
    EXPECT_TRUE(until([&] { return !ends.empty(); }));
    // A single call with 0: the second past the end is not reported as a negative time.
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, int>>{{"en", 0}}));
    EXPECT_FALSE(manager->checkIsTournamentAvailable("en"));
    // Ended and unseen: nothing to recompute any more.
    manager->recalcTournamentTime("en");
    settle();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TournamentsScenario, AfterTheResultIsSeenThePauseCountsToZeroAndStops) {
    // Begun 28 hours ago, so it loads ended, which marking the result as seen requires.
    writeFile("en", fileText("2026 3 13 9 0 0", 0, false, false, 5));
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    ASSERT_FALSE(manager->checkIsTournamentAvailable("en"));
    EXPECT_TRUE(run(manager->setIsTournamentViewedAfterEnded("en")));
    EXPECT_TRUE(manager->checkIsTournamentViewedAfterEnded("en"));
    const auto* t = manager->getTournament("en");
    // Marking starts the pause: the begin time moves to the server's now, and the remaining time
    // counts the pause from its full length.
    EXPECT_EQ(t->getBeginTime(), at(serverNow));
    EXPECT_EQ(t->getRemainingTime(), t->getPauseTime());
    EXPECT_EQ(fileOf("en"), t->toText());

    // A pause nearly over, from its file.
    writeFile("ru", "1\n0\n2026 3 14 0 0 0\n46802\ntrue\ntrue\n0\n1 1 1 0 0 0\n");
    // The old manager has to be gone before the next is created: the test's own pointer is
    // released too, and the step completes the destruction.
    Engine::Object::destroy(manager->getObject());
    manager.reset();
    host.step();
    manager = Engine::Object::create("Tournaments2")->addComponent<Tournaments>();
    listen();
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_EQ(manager->getTournamentRemainingTime("ru"), 2);
    // Drops the calls made by the first manager and by the start-up, leaving only those of the
    // ticks.
    pauses.clear();
    seconds(4);
    std::vector<std::pair<std::string, int>> ruPauses;
    // "en" is in its pause as well and reports on each tick, so its calls are filtered out.
    for (const auto& p : pauses) {
        if (p.first == "ru") ruPauses.push_back(p);
    }
    // Four seconds but two calls: the pause reports 1, then 0, and falls silent.
    EXPECT_EQ(ruPauses, (std::vector<std::pair<std::string, int>>{{"ru", 1}, {"ru", 0}}));
}

TEST_F(TournamentsScenario, MarkingWithoutTheServerTimeUsesTheDeviceClockAndSaves) {
    writeFile("en", fileText("2026 3 13 9 0 0", 0, false, false, 5));
    EXPECT_TRUE(run(manager->initAsync()));
    // Only after the start-up, which has to be online to load the tournament at all.
    goOffline();
    // Taken before the call, so a begin time read from the device clock cannot be earlier.
    const auto before = DateTime::utcNow();
    EXPECT_TRUE(run(manager->setIsTournamentViewedAfterEnded("en")));
    EXPECT_GE(manager->getTournamentBeginTime("en"), before);
    EXPECT_TRUE(manager->checkIsTournamentViewedAfterEnded("en"));
    EXPECT_EQ(fileOf("en"), manager->getTournament("en")->toText());
}

// The prize and the seen result are one unit. One that cannot be written leaves both in memory,
// and no later unit of the save files writes the one without the other: the next one, of any
// value, lands both, and the opponents' refresh meanwhile goes with the save files too.
TEST_F(TournamentsScenario, APrizeWhoseUnitFailedLandsWithItsSeenResultInTheNextUnit) {
    namespace fs = std::filesystem;
    using Game::Managers::Save::AtomicFile;
    using Game::Managers::Save::FileUtils;
    using Game::Managers::Save::Journal;
    const std::string ended = fileText("2026 3 13 9 0 0", 0, false, false, 5);
    writeFile("en", ended);
    ASSERT_TRUE(run(manager->initAsync()));
    // Read before the prize, as the value that must still stand on the disk after the failed
    // write.
    const auto coins = saved("Common.txt", "coins");
    // A folder in place of the journal's temporary file stops the whole unit, so neither the coins
    // nor the tournament is written.
    const fs::path blocked = AtomicFile::temporaryPath(Journal::getPath(FileUtils::getFullDir()));
    fs::create_directories(blocked);
    TestSupport::LogCapture captured;
    // The model gets the new count first; the call below passes the same 150 as the value to be
    // written together with the seen result.
    model.setCoinsCount(150);
    // True although nothing reached the disk: the answer is about the state in memory, and the
    // failure shows in the log and in the owed save.
    EXPECT_TRUE(run(manager->setIsTournamentViewedAfterEnded("en", {{"coins", "150"}})));
    settle();
    EXPECT_EQ(captured.count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(captured.contains("and its result seen were not saved", Engine::Log::Type::error));
    EXPECT_TRUE(manager->checkIsTournamentViewedAfterEnded("en"));
    EXPECT_TRUE(manager->getIsSaveOwed("en"));
    EXPECT_EQ(fileOf("en"), ended);
    EXPECT_EQ(saved("Common.txt", "coins"), coins);
    // Still refused: the refresh keeps the result from the disk while the prize is not there.
    manager->recalcBots();
    settle(60);
    EXPECT_EQ(fileOf("en"), ended);
    // The save files hold the tournament file as a companion, to be written with their next unit.
    EXPECT_TRUE(saves.checkIsCompanionOwed(file("en")));

    // The blocking folder is empty here, so a plain remove is enough.
    fs::remove(blocked);
    (void)run(Game::Managers::Connection::SetData::Function::callAsync("username", "Ann", 0.0f));
    // The name has nothing to do with the prize; it only gives the save files a reason to write a
    // unit, which carries the coins and the tournament along.
    settle();
    EXPECT_EQ(saved("Common.txt", "coins"), "150");
    EXPECT_EQ(fileOf("en"), manager->getTournament("en")->toText());
    EXPECT_FALSE(saves.checkIsCompanionOwed(file("en")));
    manager->recalcBots();
    // The manager's own mark outlasts the unit that did the writing and is cleared by the next
    // refresh.
    EXPECT_TRUE(until([&] { return !manager->getIsSaveOwed("en"); }));
}

// The result can be seen only once the tournament is over. With 23 hours left the call answers
// false and changes nothing.
TEST_F(TournamentsScenario, ARunningTournamentIsNotMarkedSeen) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_FALSE(run(manager->setIsTournamentViewedAfterEnded("en")));
    EXPECT_FALSE(manager->checkIsTournamentViewedAfterEnded("en"));
}

TEST_F(TournamentsScenario, ADamagedFileIsMovedAsideWhileTheOtherLanguageLoads) {
    // The 7 in the second line is what makes this damage; the other lines follow the layout that
    // loads elsewhere.
    writeFile("en", "1\n7\n2026 3 14 12 0 0\n0\nfalse\nfalse\n5\n1 1 1 0 0 0\n");
    writeFile("ru", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    // The file of an unknown language is neither loaded nor moved aside.
    TestSupport::writeBytes(TournamentFiles::Utils::getFullDir() / "DE.txt", "1\n");
    TestSupport::LogCapture captured;
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_FALSE(manager->checkIsTournamentExists("en"));
    EXPECT_TRUE(manager->checkIsTournamentAvailable("ru"));
    EXPECT_FALSE(std::filesystem::exists(file("en")));
    EXPECT_TRUE(std::filesystem::exists(TournamentFiles::Utils::getFullDir() / "EN.txt.bad"));
    EXPECT_TRUE(std::filesystem::exists(TournamentFiles::Utils::getFullDir() / "DE.txt"));
    EXPECT_TRUE(std::any_of(captured.entries().begin(), captured.entries().end(), [](const auto& entry) {
        return entry.message.find("moved aside as \"EN.txt.bad\"") != std::string::npos;
    }));
    // The tick meets only the known languages.
    seconds(2);
}

// A file larger than any tournament is damage: set aside unread, so the menu starts a new one.
TEST_F(TournamentsScenario, AFileTooLargeIsMovedAsideUnreadWhileTheOtherLanguageLoads) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    // Extending a file this way writes no content, so the size costs little. The shift is done in
    // uintmax_t because 8 << 30 does not fit a 32-bit int.
    std::filesystem::resize_file(file("en"), std::uintmax_t{8} << 30);
    writeFile("ru", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    TestSupport::LogCapture captured;
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_FALSE(manager->checkIsTournamentExists("en"));
    EXPECT_TRUE(manager->checkIsTournamentAvailable("ru"));
    // The full size under the new name shows that the file was moved as a whole. The limit in the
    // message below is 1 MiB.
    EXPECT_EQ(std::filesystem::file_size(TournamentFiles::Utils::getFullDir() / "EN.txt.bad"), std::uintmax_t{8} << 30);
    EXPECT_TRUE(captured.contains("\"EN.txt\" did not load (it holds more than 1048576 bytes", Engine::Log::Type::error));
}

// A file that is there but cannot be read is no damage: it is left as it is and the start-up
// fails naming it, as only the player can mend it.
TEST_F(TournamentsScenario, AFileThatCannotBeReadIsLeftAsItIsAndFailsTheStart) {
    writeFile("ru", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    // A folder at the file's path exists but cannot be read as a file. create_directory makes one
    // level only, so it needs the folder that writing "ru" has just created.
    std::filesystem::create_directory(file("en"));
    try {
        (void)run(manager->initAsync());
        ADD_FAILURE() << "the tournaments started on a file that cannot be read";
    } catch (const Game::Managers::Save::UnreadableFileError& e) {
        // The exception names the file, which is what a message to the player needs. Although "ru"
        // was fine, the start-up as a whole fails.
        EXPECT_EQ(e.getPath(), file("en"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(file("en")));
    EXPECT_FALSE(std::filesystem::exists(TournamentFiles::Utils::getFullDir() / "EN.txt.bad"));
    EXPECT_FALSE(manager->getIsInitialized());
}

TEST_F(TournamentsScenario, ARemovedCallbackIsNotCalledAndATwiceAddedOneTwice) {
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    EXPECT_TRUE(run(manager->initAsync()));
    int kept = 0, removed = 0, selfRemoving = 0;
    // Both registrations are copies, but they capture by reference and so raise the same counter.
    auto counting = [&](const std::string&, int) { ++kept; };
    manager->addTimeEndEvent("en", counting);
    manager->addTimeEndEvent("en", counting);
    const auto token = manager->addTimeEndEvent("en", [&](const std::string&, int) { ++removed; });
    // Declared before the lambda, which captures it by reference and reads it only when called, by
    // which time it holds the token.
    Tournaments::Token self = 0;
    self = manager->addTimeEndEvent("en", [&](const std::string&, int) {
        ++selfRemoving;
        // Removal from within a call has to be possible while the manager is going through its
        // callbacks; the others must still get theirs.
        manager->removeTimeEndEvent("en", self);
    });
    EXPECT_TRUE(manager->removeTimeEndEvent("en", token));
    // A token works once. A second removal answers false instead of throwing, unlike an unknown
    // language below.
    EXPECT_FALSE(manager->removeTimeEndEvent("en", token));
    seconds(2);
    // Two registrations over two ticks make four calls.
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(selfRemoving, 1);

    int online = 0;
    const auto onlineToken = manager->addOnlineEvent([&](bool) { ++online; });
    EXPECT_TRUE(manager->removeOnlineEvent(onlineToken));
    goOffline();
    EXPECT_EQ(online, 0);
    EXPECT_THROW(manager->removeTimePauseEvent("de", 1), std::out_of_range);
}

TEST_F(TournamentsScenario, AFailedRefreshIsLoggedAndTheClockStartsAgain) {
    // 3700 s after 12:00 is 13:01:40: not due at the start-up's 13:00, but due at the 13:05 set
    // below, so the refresh has something to save.
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 3700));
    EXPECT_TRUE(run(manager->initAsync()));
    // The opponent's game falls due, but its save cannot be written.
    game.setCurrentTime("2026 3 14 13 5 0");
    std::filesystem::remove_all(TournamentFiles::Utils::getFullDir());
    TestSupport::LogCapture captured;
    // Runs the countdown to zero, which starts the refresh.
    seconds(30);
    EXPECT_TRUE(until([&] { return captured.contains("tournament could not be saved", Engine::Log::Type::error); }));
    EXPECT_TRUE(until([&] { return manager->getIsTimerBotsEnabled(); }));
    // A failed save must not leave the countdown off, or the opponents would stop advancing for
    // the rest of the session.
    EXPECT_EQ(manager->getTimerBotsRemainingSeconds(), 30);
}

TEST_F(TournamentsScenario, TheWindowGetsTheLanguagesRankingOnlyWhenItHasATournament) {
    struct Window : TournamentFiles::ITournamentWindow {
        void setData(TournamentType, bool isEnded, const std::vector<Game::Types::MainMenu::TournamentPlayer>& given) override {
            ended = isEnded;
            rows = given;
        }
        bool ended = false;
        std::vector<Game::Types::MainMenu::TournamentPlayer> rows;
    } window;
    // Loaded before the window is filled, as the rows hold the player's displayed name.
    Game::Managers::Localization::Manager localization;
    run(localization.loadAsync());
    writeFile("en", fileText("2026 3 14 12 0 0", 0, false, false, 5, 90000));
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_FALSE(manager->setDataForTournamentWindow("ru", window));
    // Without a tournament the window is not called at all, so its rows stay as they were.
    EXPECT_TRUE(window.rows.empty());
    EXPECT_TRUE(manager->setDataForTournamentWindow("en", window));
    EXPECT_FALSE(window.ended);
    // The flag marks the player's own row, followed by place, name and score. Bob has 0 because
    // his game never falls due.
    EXPECT_EQ(window.rows, (std::vector<Game::Types::MainMenu::TournamentPlayer>{{true, 1, "You", 5}, {false, 2, "Bob", 0}}));
}

namespace {

// The occasions on which the manager saves a tournament; the test's switch has one branch for
// each.
enum class SaveOperation { startUp, creation, score, viewed, ending };
// The first fault leaves the old tournament file readable, the second removes it together with its
// folder.
enum class SaveFault { temporaryIsAFolder, folderRemoved };

// The name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
struct SaveFaultCase {
    const char* name;
    SaveOperation operation;
    SaveFault fault;
};

class TournamentsSaveFault : public TournamentsScenario, public ::testing::WithParamInterface<SaveFaultCase> {
protected:
    static std::filesystem::path temporary() {
        auto path = file("en");
        path += ".tmp";
        return path;
    }
    static void inject(SaveFault fault) {
        if (fault == SaveFault::temporaryIsAFolder) {
            std::filesystem::create_directories(temporary() / "in-the-way");
        } else {
            std::filesystem::remove_all(TournamentFiles::Utils::getFullDir());
        }
    }
    // Removes the obstacle but does not restore the tournament file: after folderRemoved only the
    // next save can bring it back.
    static void mend(SaveFault fault) {
        if (fault == SaveFault::temporaryIsAFolder) std::filesystem::remove_all(temporary());
        else std::filesystem::create_directories(TournamentFiles::Utils::getFullDir());
    }
};

} // namespace

// Every save of the manager meets a disk that refuses it: the operation answers as if it had
// been written, the tournament stays right in memory, one error says so, and once the disk
// takes files again the next save (here the opponents' refresh) writes the tournament whole.
TEST_P(TournamentsSaveFault, AFailedSaveIsLoggedOnceAndTheNextSaveWritesTheTournament) {
    const SaveFaultCase& c = GetParam();
    // Marking a result as seen needs a tournament that is over, so this case begins 28 hours ago
    // and the others one hour ago.
    const bool isEnded = c.operation == SaveOperation::viewed;
    // The start-up's opponent has a game due; the others' opponents have none.
    const int gameTime = c.operation == SaveOperation::startUp ? 600 : 90000;
    const auto saved = fileText(isEnded ? "2026 3 13 9 0 0" : "2026 3 14 12 0 0", 0, false, false, 5, gameTime);
    writeFile("en", saved);
    listen();
    std::optional<TestSupport::LogCapture> captured;
    // The start-up's save happens inside initAsync(), so its fault has to come first. The other
    // operations need a working start-up before the fault.
    if (c.operation == SaveOperation::startUp) {
        inject(c.fault);
        captured.emplace();
    }
    ASSERT_TRUE(run(manager->initAsync()));
    ASSERT_TRUE(manager->getIsInitialized());
    if (c.operation != SaveOperation::startUp) {
        inject(c.fault);
        captured.emplace();
    }
    switch (c.operation) {
    case SaveOperation::startUp:
        // The opponent's game is credited in memory.
        EXPECT_EQ(manager->getTournamentPlayerPlaceAndScore("en"), (std::pair<int, int>{2, 5}));
        break;
    case SaveOperation::creation:
        EXPECT_TRUE(run(manager->createTournament("en", TournamentType::stars)));
        EXPECT_EQ(manager->getTournamentType("en"), TournamentType::stars);
        EXPECT_EQ(manager->getTournament("en")->getParticipants().size(), 50u);
        EXPECT_FALSE(ends.empty());
        break;
    case SaveOperation::score:
        run(manager->addPlayerScoreAsync("en", 3, 12, 2));
        // The 5 from the file and the 12 that count for this type of tournament.
        EXPECT_EQ(manager->getTournamentPlayerScore("en"), 17);
        break;
    case SaveOperation::viewed:
        EXPECT_TRUE(run(manager->setIsTournamentViewedAfterEnded("en")));
        EXPECT_TRUE(manager->checkIsTournamentViewedAfterEnded("en"));
        break;
    case SaveOperation::ending:
        EXPECT_TRUE(run(manager->endTournament("en", false)));
        EXPECT_FALSE(manager->checkIsTournamentAvailable("en"));
        // Ending reports 0 to the listeners. back() is used because earlier calls may stand before
        // it.
        EXPECT_EQ(ends.back(), (std::pair<std::string, int>{"en", 0}));
        break;
    }
    // The failed write is reported from the background, so time is given for it to arrive before
    // the errors are counted.
    settle();
    EXPECT_EQ(captured->count(Engine::Log::Type::error), 1u);
    EXPECT_TRUE(captured->contains("tournament could not be saved", Engine::Log::Type::error));
    EXPECT_TRUE(manager->getIsSaveOwed("en"));
    const std::string inMemory = manager->getTournament("en")->toText();
    // Shows that the operation did change the tournament; otherwise the comparison with the old
    // file would prove nothing.
    EXPECT_NE(inMemory, saved);
    if (c.fault == SaveFault::folderRemoved) EXPECT_FALSE(std::filesystem::exists(file("en")));
    else EXPECT_EQ(fileOf("en"), saved);

    mend(c.fault);
    // The refresh writes although no game is due, because a save is owed.
    manager->recalcBots();
    EXPECT_TRUE(until([&] { return !manager->getIsSaveOwed("en"); }));
    EXPECT_EQ(fileOf("en"), manager->getTournament("en")->toText());
    // Still the one error from before: the save that catches up adds none.
    EXPECT_EQ(captured->count(Engine::Log::Type::error), 1u);
}

// The start-up is paired only with the blocked temporary file. Removing the folder before
// initAsync() would take the tournament with it and leave nothing to credit or save.
INSTANTIATE_TEST_SUITE_P(
    Saves, TournamentsSaveFault,
    ::testing::Values(SaveFaultCase{"StartUpTemporaryIsAFolder", SaveOperation::startUp, SaveFault::temporaryIsAFolder},
                      SaveFaultCase{"CreationTemporaryIsAFolder", SaveOperation::creation, SaveFault::temporaryIsAFolder},
                      SaveFaultCase{"CreationFolderRemoved", SaveOperation::creation, SaveFault::folderRemoved},
                      SaveFaultCase{"ScoreTemporaryIsAFolder", SaveOperation::score, SaveFault::temporaryIsAFolder},
                      SaveFaultCase{"ScoreFolderRemoved", SaveOperation::score, SaveFault::folderRemoved},
                      SaveFaultCase{"ViewedTemporaryIsAFolder", SaveOperation::viewed, SaveFault::temporaryIsAFolder},
                      SaveFaultCase{"ViewedFolderRemoved", SaveOperation::viewed, SaveFault::folderRemoved},
                      SaveFaultCase{"EndingTemporaryIsAFolder", SaveOperation::ending, SaveFault::temporaryIsAFolder},
                      SaveFaultCase{"EndingFolderRemoved", SaveOperation::ending, SaveFault::folderRemoved}),
    [](const ::testing::TestParamInfo<SaveFaultCase>& caseInfo) { return std::string(caseInfo.param.name); });
