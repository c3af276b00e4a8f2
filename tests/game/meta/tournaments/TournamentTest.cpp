/*
 * Checks a tournament's day and pause clocks, its ranking and its saved text. Moments are offsets
 * from one fixed start handed to the calls, so a whole day passes without waiting. The text tests
 * share a few strings: sample() builds in memory what sampleText spells out, while header and
 * easyRecord are joined, or replaced piece by piece, to make good and broken files. The last tests
 * go on to the window's rows and to a real file in a temporary folder.
 */
#include "meta/tournaments/Tournament.h"

#include "common/FormatException.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Host.h"
#include "meta/tournaments/Bot.h"
#include "meta/tournaments/ITournamentWindow.h"
#include "meta/tournaments/Utils.h"
#include "meta/tournaments/bots/Easy.h"
#include "meta/tournaments/bots/Hard.h"
#include "tests/support/AsyncWait.h"
#include "tests/support/HostLoads.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SettingsOverride.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Tournaments::Bot;
using Game::Managers::Tournaments::Tournament;
using Game::Managers::Tournaments::TournamentType;
using Game::Types::DateTime;
using Game::Types::MainMenu::TournamentPlayer;

namespace {

// The stamp is six unpadded numbers, year first, in the same form as in the file texts below, so a
// moment in a test can be compared with a line of a file by eye.
DateTime at(const char* stamp) { return Game::Utils::TimeUtils::fromCrossTimeStampString(stamp); }

const DateTime begin = at("2026 3 14 11 0 0");

// One opponent with two games, the second already credited.
std::unique_ptr<Tournament> sample() {
    // The player is a participant from the start, so the opponent added below becomes the second
    // entry. The clock stands one hour into the day, which the saved text does not record.
    auto tournament = std::make_unique<Tournament>(TournamentType::crosswordWordLetters, "en", begin,
                                                   begin.addSeconds(3600));
    tournament->getPlayer().setScore(17);
    auto bot = std::make_unique<Game::Managers::Tournaments::Bots::Hard>();
    bot->setName("Anna <b>K</b>");
    bot->setScore(13);
    // Each entry is the credited flag, the game's time and its score. The opponent's 13 points are
    // those of the credited game; the 9 of the other game are not in them.
    bot->setGameInfos({{false, 5000, 9}, {true, 1200, 13}});
    bot->setLastTime(at("2026 3 14 11 20 0"));
    tournament->addParticipant(std::move(bot));
    return tournament;
}

// The byte order mark stands in a literal of its own because a hex escape takes in every hex digit
// after it: written in one piece, the "1" of the version would become part of the last escape.
const std::string sampleText = "\xEF\xBB\xBF"
                               "1\n1\n2026 3 14 11 0 0\n0\nfalse\nfalse\n17\n1 1 1 0 0 0\n"
                               "3\nAnna <b>K</b>\n\n13\n2\nfalse\n5000\n9\ntrue\n1200\n13\n2026 3 14 11 20 0\n";

const std::string header = "1\n0\n2026 3 14 11 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n";
// Kind, name, an empty line, score and game count, then three lines for each game, and a closing
// stamp. The count decides where that stamp is looked for, so a test that changes the number of
// games must change both.
const std::string easyRecord = "1\nBob\n\n3\n1\ntrue\n100\n3\n2026 3 14 11 5 0\n";

// Keeps the last data given and counts the calls, so a test can tell one delivery from several.
struct RecordingWindow : Game::Managers::Tournaments::ITournamentWindow {
    void setData(TournamentType type, bool ended, const std::vector<TournamentPlayer>& given) override {
        tournamentType = type;
        isEnded = ended;
        rows = given;
        ++calls;
    }
    // Starts on a type other than the sample's, so the check of the type passes only if setData
    // stored it.
    TournamentType tournamentType = TournamentType::stars;
    bool isEnded = false;
    std::vector<TournamentPlayer> rows;
    int calls = 0;
};

} // namespace

// The remaining time is 86400 less the seconds since the beginning, held at 0: 7200 seconds in
// leaves 79200, and 90000 seconds in leaves 0, not -3600. The day is over at exactly 86400, while
// at 86399 one second is left. The single participant is the player, already linked to its
// tournament.
TEST(Tournament, NewTournamentCountsTheRestOfItsDay) {
    struct Case {
        int secondsBack;
        int remaining;
        bool isEnded;
    };
    for (const Case& c : {Case{7200, 79200, false}, Case{0, 86400, false}, Case{86399, 1, false},
                          Case{86400, 0, true}, Case{90000, 0, true}}) {
        Tournament t(TournamentType::stars, "en", begin, begin.addSeconds(c.secondsBack));
        EXPECT_EQ(t.getRemainingTime(), c.remaining) << c.secondsBack;
        EXPECT_EQ(t.getIsEnded(), c.isEnded) << c.secondsBack;
        EXPECT_EQ(t.getParticipants().size(), 1u);
        EXPECT_EQ(t.getPlayer().getTournament(), &t);
    }
}

TEST(Tournament, UpdateEndAtOneEndsTheDayAndThenRefuses) {
    // Two seconds are left, so the first update takes the ordinary step to 1 and the second one
    // reaches the end.
    Tournament t(TournamentType::stars, "en", begin, begin.addSeconds(86398));
    EXPECT_TRUE(t.updateEnd());
    EXPECT_EQ(t.getRemainingTime(), 1);
    // The step that reaches 0 still returns true; only a call after the end returns false. From
    // then on the player's score is closed too, and the refused 3 points leave it at 0.
    EXPECT_TRUE(t.updateEnd());
    EXPECT_EQ(t.getRemainingTime(), 0);
    EXPECT_TRUE(t.getIsEnded());
    EXPECT_FALSE(t.updateEnd());
    EXPECT_FALSE(t.addPlayerScore(3));
    EXPECT_EQ(t.getPlayerScore(), 0);
}

TEST(Tournament, ThePauseCountsDownFromTheViewingAndStopsAtZero) {
    Tournament t(TournamentType::stars, "en", begin, begin.addSeconds(90000));
    // An ended tournament has no pause to count until its result has been viewed.
    EXPECT_FALSE(t.updatePause());
    const auto seen = begin.addSeconds(90000);
    // The viewing moves the begin time to the moment it happened, and the pause is measured from
    // there instead of from the start of the day.
    t.setIsViewedAfterEnded(seen);
    EXPECT_TRUE(t.getIsViewedAfterEnded());
    EXPECT_EQ(t.getBeginTime(), seen);
    // The length is checked as a range of 12 to 24 hours, so later checks read it back from the
    // tournament instead of assuming a number.
    EXPECT_GE(t.getPauseTime(), 43200);
    EXPECT_LE(t.getPauseTime(), 86400);
    EXPECT_EQ(t.getRemainingTime(), t.getPauseTime());
    EXPECT_TRUE(t.updatePause());
    EXPECT_EQ(t.getRemainingTime(), t.getPauseTime() - 1);

    // Five seconds past the pause must give 0, not -5. At 0 there is nothing left to recalculate,
    // and a further step is refused without going below it.
    t.recalcTime(seen.addSeconds(t.getPauseTime() + 5));
    EXPECT_EQ(t.getRemainingTime(), 0);
    EXPECT_FALSE(t.checkRecalcTimeAvailable());
    EXPECT_FALSE(t.updatePause());
    EXPECT_EQ(t.getRemainingTime(), 0);
}

TEST(Tournament, RecalculationAfterTheDayEndsIt) {
    Tournament t(TournamentType::stars, "en", begin, begin);
    // Asking with a moment only computes an answer, 86400 - 600 = 85800; the stored time stays at
    // 86400 until recalcTime changes it.
    EXPECT_EQ(t.getRemainingTime(begin.addSeconds(600)), 85800);
    EXPECT_EQ(t.getRemainingTime(), 86400);
    t.recalcTime(begin.addSeconds(86400 + 60));
    EXPECT_TRUE(t.getIsEnded());
    EXPECT_EQ(t.getRemainingTime(), 0);
    // The end is kept once reached: asking with a moment back at the beginning does not bring the
    // day back.
    EXPECT_EQ(t.getRemainingTime(begin), 0);
}

// Compares the whole text, byte order mark and line ends included, so a change in the order or
// spelling of a field shows up here even if the loader would accept it.
TEST(Tournament, TheFileIsWrittenByteForByte) { EXPECT_EQ(sample()->toText(), sampleText); }

TEST(Tournament, ASavedTournamentReadsBackTheSame) {
    auto original = sample();
    // Loaded at another hour than the sample was made, yet the text comes out the same: the
    // remaining time is worked out from the begin stamp, 86400 - 7200 = 79200, and is not saved.
    auto loaded = Tournament::fromText("en", original->toText(), begin.addSeconds(7200));
    EXPECT_EQ(loaded->toText(), sampleText);
    EXPECT_EQ(loaded->getTournamentType(), TournamentType::crosswordWordLetters);
    EXPECT_EQ(loaded->getBeginTime(), begin);
    EXPECT_EQ(loaded->getRemainingTime(), 79200);
    ASSERT_EQ(loaded->getParticipants().size(), 2u);
    // Entry 0 is the player, so the opponent is looked for at 1. The cast proves that a bot was
    // rebuilt, and its link must lead to the loaded tournament, not the original.
    const auto* bot = dynamic_cast<const Bot*>(loaded->getParticipants()[1].get());
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->getBotType(), Game::Managers::Tournaments::BotType::hard);
    EXPECT_EQ(bot->getTournament(), loaded.get());
    EXPECT_EQ(bot->getName(), "Anna <b>K</b>");
    EXPECT_EQ(bot->getGameInfos(), (std::vector<Bot::GameInfo>{{false, 5000, 9}, {true, 1200, 13}}));
}

TEST(Tournament, LoadsFollowTheirFlagsAndClocks) {
    struct Case {
        const char* name;
        std::string text;
        DateTime now;
        bool isEnded;
        bool isViewed;
        int remaining;
        std::size_t participants;
    };
    // With both flags set the clock counts the pause of 50000 seconds: 20000 seconds after the
    // stamp 30000 are left, and after 60000 the result is held at 0.
    const std::string viewed = "1\n2\n2026 3 14 11 0 0\n50000\ntrue\ntrue\n4\n1 1 1 0 0 0\n";
    // Flags are matched by exact spelling, and a flag saved as false does not keep a day open once
    // its 86400 seconds are over. A blank kind stops the reading, so neither the second record nor
    // the garbage behind it counts.
    const Case cases[] = {
        {"capitalised True is false", "1\n0\n2026 3 14 11 0 0\n0\nTrue\nfalse\n4\n1 1 1 0 0 0\n", begin, false, false,
         86400, 1},
        {"no opponents", header, begin.addSeconds(100), false, false, 86300, 1},
        {"an opponent", header + easyRecord, begin, false, false, 86400, 2},
        {"a blank kind ends the list", header + easyRecord + "  \n" + easyRecord + "garbage\n", begin, false, false,
         86400, 2},
        {"the day passed", header + easyRecord, begin.addSeconds(86400), true, false, 0, 2},
        {"the pause runs", viewed, begin.addSeconds(20000), true, true, 30000, 1},
        {"the pause passed", viewed, begin.addSeconds(60000), true, true, 0, 1},
        {"any version, CR LF lines", "7\r\n0\r\n2026 3 14 11 0 0\r\n0\r\nfalse\r\nfalse\r\n4\r\n1 1 1 0 0 0\r\n", begin,
         false, false, 86400, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = Tournament::fromText("en", c.text, c.now);
        EXPECT_EQ(t->getIsEnded(), c.isEnded);
        EXPECT_EQ(t->getIsViewedAfterEnded(), c.isViewed);
        EXPECT_EQ(t->getRemainingTime(), c.remaining);
        EXPECT_EQ(t->getParticipants().size(), c.participants);
        EXPECT_EQ(t->getPlayerScore(), 4);
    }
}

TEST(Tournament, AFileOffTheFormatFailsTheLoad) {
    // Each text spoils one thing. The version must be a number, though a 7 is accepted above. The
    // count of 2000000000 has to end in the same FormatException as the other cases, since a
    // memory or length error from reserving room for it would fail the check.
    const std::pair<const char*, std::string> cases[] = {
        {"type 3", "1\n3\n2026 3 14 11 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n"},
        {"a version that is no number", "one\n0\n2026 3 14 11 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n"},
        {"a bad stamp", "1\n0\n2026 2 30 11 0 0\n0\nfalse\nfalse\n4\n1 1 1 0 0 0\n"},
        {"a short header", "1\n0\n2026 3 14 11 0 0\n0\nfalse\n"},
        {"kind 5", header + "5\nBob\n\n3\n0\n2026 3 14 11 5 0\n"},
        {"a kind that is no number", header + "easy\nBob\n\n3\n0\n2026 3 14 11 5 0\n"},
        {"the end inside a record", header + "1\nBob\n\n3\n2\ntrue\n100\n"},
        {"a huge game count", header + "1\nBob\n\n3\n2000000000\ntrue\n100\n3\n"},
        {"a negative game count", header + "1\nBob\n\n3\n-1\n2026 3 14 11 5 0\n"},
        {"a bad game time", header + "1\nBob\n\n3\n1\ntrue\nsoon\n3\n2026 3 14 11 5 0\n"},
        {"an empty file", ""},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_THROW((void)Tournament::fromText("en", text, begin), Korvalin::Common::FormatException) << name;
    }
}

// A negative score, by damage or by hand, counts as 0 with one logged line naming the file and
// the score; the rest of the file loads as it stands.
TEST(Tournament, ANegativeScoreInTheFileCountsAsZeroWithOneLine) {
    struct Case {
        const char* name;
        std::string text;
        int playerScore;
        int opponentScore;
        int gameScore;
        const char* logged;
    };
    const std::string negativePlayer = "1\n0\n2026 3 14 11 0 0\n0\nfalse\nfalse\n-5\n1 1 1 0 0 0\n";
    const Case cases[] = {
        {"the player's", negativePlayer + easyRecord, 0, 3, 3, "the player score on line 7 of EN.txt is -5"},
        {"an opponent's", header + "1\nBob\n\n-1\n1\ntrue\n100\n3\n2026 3 14 11 5 0\n", 4, 0, 3,
         "the opponent score on line 12 of EN.txt is -1"},
        {"a game's", header + "1\nBob\n\n3\n1\ntrue\n100\n-7\n2026 3 14 11 5 0\n", 4, 3, 0,
         "the game score on line 16 of EN.txt is -7"},
        {"none", header + easyRecord, 4, 3, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of errors from adding up over the table.
        TestSupport::LogCapture log;
        auto loaded = Tournament::fromText("en", c.text, begin);
        EXPECT_EQ(loaded->getPlayerScore(), c.playerScore);
        ASSERT_EQ(loaded->getParticipants().size(), 2u);
        const auto* bot = dynamic_cast<const Bot*>(loaded->getParticipants()[1].get());
        ASSERT_TRUE(bot);
        EXPECT_EQ(bot->getScore(), c.opponentScore);
        ASSERT_EQ(bot->getGameInfos().size(), 1u);
        EXPECT_EQ(bot->getGameInfos()[0].score, c.gameScore);
        EXPECT_EQ(bot->getName(), "Bob");
        EXPECT_EQ(log.count(Engine::Log::Type::error), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged, Engine::Log::Type::error));
        }
    }
}

// The player's 5 ties with two opponents. The test does not fix which place a tie gets, only that
// the table and getPlayerPlace agree on it, since the two are asked separately.
TEST(Tournament, EqualScoresRankAlikeInTheTableAndThePlace) {
    Tournament t(TournamentType::stars, "en", begin, begin);
    t.getPlayer().setScore(5);
    for (int score : {7, 5, 5, 2}) {
        auto bot = Bot::make(Game::Managers::Tournaments::BotType::easy);
        bot->setName("bot" + std::to_string(score));
        bot->setScore(score);
        t.addParticipant(std::move(bot));
    }
    const auto rows = t.getRanking("You");
    ASSERT_EQ(rows.size(), 5u);
    // Places start at 1, so a 0 left here would mean that no row was marked as the player's.
    int tablePlace = 0;
    for (const auto& row : rows) {
        if (row.isCurrentPlayer) tablePlace = row.place;
    }
    EXPECT_EQ(t.getPlayerPlace(), tablePlace);
    EXPECT_EQ(t.getPlayerPlaceAndScore(), (std::pair<int, int>{tablePlace, 5}));
    EXPECT_EQ(rows[0], (TournamentPlayer{false, 1, "bot7", 7}));
    EXPECT_EQ(rows[4], (TournamentPlayer{false, 5, "bot2", 2}));

    // The place follows the score at once, without a call in between: 1 point is below all four
    // opponents, 9 points above them.
    t.getPlayer().setScore(1);
    EXPECT_EQ(t.getPlayerPlace(), 5);
    t.getPlayer().setScore(9);
    EXPECT_EQ(t.getPlayerPlace(), 1);
}

TEST(Tournament, TheWindowGetsTheRankedRowsWithThePlayerAsYou) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    model.setLanguageID("en");
    Game::Managers::Localization::Manager localization;
    // The texts must be loaded before the rows are built: sample() gives the player no name, so
    // "You" has to come from elsewhere.
    TestSupport::finishOnHost(host, localization.loadAsync());
    auto t = sample();
    RecordingWindow window;
    t->setDataForTournamentWindow(window);
    EXPECT_EQ(window.calls, 1);
    EXPECT_EQ(window.tournamentType, TournamentType::crosswordWordLetters);
    EXPECT_FALSE(window.isEnded);
    EXPECT_EQ(window.rows, (std::vector<TournamentPlayer>{{true, 1, "You", 17}, {false, 2, "Anna <b>K</b>", 13}}));
}

TEST(Tournament, SavesAndLoadsItsLanguagesFile) {
    Engine::Host host;
    TestSupport::TempDir dir;
    // The data path is redirected before the first path is asked for, so the folder made next and
    // the saved file both land in the temporary directory.
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) { s.persistentDataPath = dir.path().string(); });
    std::filesystem::create_directories(Game::Managers::Tournaments::Utils::getFullDir());
    TestSupport::finish(sample()->saveAsync());
    const auto path = Game::Managers::Tournaments::Utils::getFullFilename("en");
    EXPECT_EQ(path, dir.path() / "Tournaments" / "EN.txt");
    EXPECT_EQ(TestSupport::readBytes(path), sampleText);
    auto loading = Tournament::loadAsync(path.string(), begin);
    auto loaded = std::move(TestSupport::finish(loading));
    // The load was given only a path and a moment, and the text names no language, so "en" comes
    // from the file name EN.txt.
    EXPECT_EQ(loaded->getLanguageID(), "en");
    EXPECT_EQ(loaded->toText(), sampleText);
    EXPECT_THROW((void)Game::Managers::Tournaments::Utils::getFullFilename("de"), std::invalid_argument);
}
