/*
 * Checks how tournament opponents are simulated: each plans its levels, lays its games out over an
 * 18-hour window as end times in seconds from the tournament's begin, and earns a game's score
 * once the clock reaches that end. Plans, schedules and scores are worked out by hand on an
 * opponent with fixed parameters, while the real kinds are drawn from many times to check their
 * random ranges. An opponent must join a tournament before it is created, since its begin time,
 * language and type come from there. The random choices run from fixed seeds, so results repeat.
 */
#include "meta/tournaments/Bot.h"

#include "common/lumetriabase/TournamentLevelsInfo.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/RandomSource.h"
#include "meta/tournaments/Tournament.h"
#include "meta/tournaments/bots/Easy.h"
#include "meta/tournaments/bots/Expert.h"
#include "meta/tournaments/bots/Hard.h"
#include "meta/tournaments/bots/Normal.h"
#include "meta/tournaments/bots/Test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Tournaments::Bot;
using Game::Managers::Tournaments::BotContext;
using Game::Managers::Tournaments::BotType;
using Game::Managers::Tournaments::Tournament;
using Game::Managers::Tournaments::TournamentType;
using Game::Types::DateTime;
using Info = Korvalin::Common::LumetriaBase::TournamentLevelsInfo::Info;

namespace {

DateTime at(const char* stamp) { return Game::Utils::TimeUtils::fromCrossTimeStampString(stamp); }

// An opponent whose every parameter is fixed, so plans and schedules can be worked out by hand.
struct FixedBot final : Bot {
    // The type supplies the name "easy" in the error about star percents; the parameters come from
    // the overrides below.
    FixedBot() : Bot(BotType::easy) {}
    int offset = 0;
    int games = 1;
    // Serves for both finding and opening a word, so a level of four words takes 4 x 2 x wordTime
    // seconds. With 8100 that is 64800, the whole window; with 450 it is an hour.
    int wordTime = 1;
    int hiddenPercent = 0;
    int twoStars = 45;
    int threeStars = 15;
    int getLevelNumberOffset() override { return offset; }
    int getGamesCount() override { return games; }
    int getCrosswordWordFindingTime() override { return wordTime; }
    int getCrosswordWordOpeningTime() override { return wordTime; }
    int getOpenedAdditionalWordsPercent() override { return hiddenPercent; }
    int getAdditionalWordFindingTime() override { return 1; }
    int getAdditionalWordOpeningTime() override { return 1; }
    int getTwoStarsPercent() override { return twoStars; }
    int getThreeStarsPercent() override { return threeStars; }
};

// Levels 11 to 300, each with 4 crossword words, as many letters as its number and the hidden
// words asked.
Korvalin::Common::LumetriaBase::TournamentLevelsInfo levels(int hiddenWords) {
    Korvalin::Common::LumetriaBase::TournamentLevelsInfo info;
    // With as many letters as its number, a level can be read back from the score of a letters
    // tournament.
    for (int level = 11; level <= 300; ++level) info.addInfo(level, Info{4, level, hiddenWords});
    return info;
}

struct Planning : ::testing::Test {
    void SetUp() override { Engine::RandomSource::seed(7); }

    BotContext context(int playerLevel) {
        // The context points into the fixture, so a test that replaces info changes what the
        // opponent reads, and a context must not outlive the fixture.
        return BotContext{&info, &names, playerLevel, 300};
    }
    // A fixed bot in a tournament of the language begun at the stamp.
    FixedBot& bot(const char* begin, const char* languageID = "en", TournamentType type = TournamentType::crosswordWordLetters) {
        // This destroys the tournament before it together with its bot, so a reference from an
        // earlier call must not be used again.
        tournament = std::make_unique<Tournament>(type, languageID, at(begin), at(begin));
        auto made = std::make_unique<FixedBot>();
        // Taken before the move, which leaves made null; from then on the tournament owns the bot.
        auto* raw = made.get();
        tournament->addParticipant(std::move(made));
        return *raw;
    }

    Korvalin::Common::LumetriaBase::TournamentLevelsInfo info = levels(2);
    std::vector<std::string> names{"Ann", "Bob"};
    std::unique_ptr<Tournament> tournament;
};

} // namespace

TEST_F(Planning, TheFirstLevelStartsAtElevenAndTheSeriesGoesRandomPastTheLast) {
    struct Case {
        int playerLevel;
        int offset;
        int games;
        std::vector<int> fixed; // 0: a random level from 11 to 300
    };
    // The series starts at the player's level plus the offset, raised to 11 if lower, and goes up
    // by one: 3 + 5 = 8 becomes 11, 12. A place past 300 gets a random level instead: 298 + 2
    // gives 300 and then two random ones, while 298 + 5 = 303 is random from the first.
    const Case cases[] = {
        {3, 0, 1, {11}},       {3, 5, 2, {11, 12}},        {1, -5, 1, {11}},          {100, 1, 3, {101, 102, 103}},
        {298, 2, 3, {300, 0, 0}}, {299, 0, 3, {299, 300, 0}}, {298, 5, 1, {0}},          {295, -5, 4, {290, 291, 292, 293}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerLevel) + " " + std::to_string(c.offset));
        auto& b = bot("2026 3 14 11 0 0");
        b.offset = c.offset;
        b.games = c.games;
        const auto planned = b.planLevels(context(c.playerLevel));
        ASSERT_EQ(planned.size(), c.fixed.size());
        for (std::size_t i = 0; i < planned.size(); ++i) {
            // For a random place just the range below can be checked.
            if (c.fixed[i] != 0) {
                EXPECT_EQ(planned[i], c.fixed[i]) << i;
            }
            EXPECT_GE(planned[i], 11);
            EXPECT_LE(planned[i], 300);
        }
    }
}

// The first ten words count in full and the rest by percent, with a fraction counted up. Of 14
// words 4 are left: 30% is 1.2 and adds 2, 10% is 0.4 and adds 1. Seven words stay within the
// first ten, so the percent has no effect.
TEST_F(Planning, HiddenWordsScoreTheFirstTenAndAShareOfTheRest) {
    EXPECT_EQ(Bot::getAdditionalWordsScore(14, 30), 12);
    EXPECT_EQ(Bot::getAdditionalWordsScore(14, 10), 11);
    EXPECT_EQ(Bot::getAdditionalWordsScore(7, 30), 7);
    EXPECT_EQ(Bot::getAdditionalWordsScore(0, 20), 0);
}

TEST_F(Planning, ALevelWithoutHiddenWordsScoresNothingInAHiddenWordsTournament) {
    info = levels(0);
    auto& b = bot("2026 3 14 11 0 0", "en", TournamentType::additionalWords);
    // At the full percent a score of zero can come only from the level having no hidden words.
    b.hiddenPercent = 100;
    b.games = 3;
    b.create(86400, context(50));
    ASSERT_EQ(b.getGameInfos().size(), 3u);
    for (const auto& game : b.getGameInfos()) EXPECT_EQ(game.score, 0);
    EXPECT_EQ(b.getScore(), 0);
}

TEST_F(Planning, ALettersTournamentScoresEachLevelsLetters) {
    auto& b = bot("2026 3 14 11 0 0");
    b.games = 3;
    b.create(86400, context(100));
    std::vector<int> scores;
    for (const auto& game : b.getGameInfos()) scores.push_back(game.score);
    // Sorted, since the test makes no claim about which level is played first.
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<int>{100, 101, 102}));
    // Every game ends within the day, so an opponent created at its end has them all.
    EXPECT_EQ(b.getScore(), 303);
}

// The window opens at 11:00 for en and at 03:00 for ru. Begun at 15:00, a tournament has missed
// its first four hours, so a game planned for 11:00 moves to the next day, 20 hours or 72000
// seconds on. Begun at 02:30, it waits 1800 seconds for the window to open. The game's own 64800
// seconds are then added, as the expected time is its end.
TEST_F(Planning, TheWindowStartsAtTheBeginHourOrWrapsItsEarlyPartToTheNextDay) {
    // One game filling the 18-hour window leaves no slack: it starts with the window.
    const struct {
        const char* begin;
        const char* languageID;
        int time;
    } cases[] = {
        {"2026 3 14 11 0 0", "en", 64800},
        {"2026 3 14 15 0 0", "en", 72000 + 64800},
        {"2026 3 14 3 0 0", "ru", 64800},
        {"2026 3 14 2 30 0", "ru", 1800 + 64800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        auto& b = bot(c.begin, c.languageID);
        b.wordTime = 8100;
        b.create(0, context(11));
        ASSERT_EQ(b.getGameInfos().size(), 1u);
        EXPECT_EQ(b.getGameInfos()[0].time, c.time);
    }
    EXPECT_EQ(Bot::getWindowStartHour(*Bot::getHourFactors("en")), 11);
    EXPECT_EQ(Bot::getWindowStartHour(*Bot::getHourFactors("ru")), 3);
    // A language without hour factors gives null; the two calls above may dereference the result
    // because en and ru have them.
    EXPECT_EQ(Bot::getHourFactors("de"), nullptr);
}

TEST_F(Planning, GamesThatDoNotFitTheWindowAreDropped) {
    auto& b = bot("2026 3 14 11 0 0");
    b.wordTime = 4000; // 32000 s a game: two fit in 64800 s, the third does not
    b.games = 3;
    b.create(0, context(20));
    // Creation does not fail: two games take 64000 seconds, and the 800 left over are too few for
    // a third.
    EXPECT_EQ(b.getGameInfos().size(), 2u);
}

// Begun at 15:00, a tournament moves the games planned between 11:00 and 15:00 a day on, which
// puts them behind those planned for later hours. The list must be in order again after that,
// because the shift alone would leave the moved games in front. Where a game lands is random, so
// twenty seeds are tried.
TEST_F(Planning, AfterTheShiftTheGamesComeInOrderOfTheirStarts) {
    int wrapped = 0, unwrapped = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::RandomSource::seed(seed);
        auto& b = bot("2026 3 14 15 0 0");
        b.wordTime = 450; // an hour a game
        b.games = 8;
        b.create(0, context(20));
        const auto& games = b.getGameInfos();
        ASSERT_EQ(games.size(), 8u);
        for (std::size_t i = 0; i < games.size(); ++i) {
            // The stored time is the end, so taking off the hour a game lasts gives its start.
            const int start = games[i].time - 3600;
            EXPECT_GE(start, 0) << seed;
            // Seen from 15:00, a game planned in the window's first 4 hours starts 20 h on.
            (start >= 72000 ? wrapped : unwrapped) += 1;
            if (i > 0) {
                EXPECT_LE(games[i - 1].time, games[i].time) << seed;
            }
        }
    }
    // Both kinds must have come up over the seeds, or the order across the shift would not have
    // been tested.
    EXPECT_GT(wrapped, 0);
    EXPECT_GT(unwrapped, 0);
}

// One star gets what the other two percents leave: 100 - 45 - 15 = 40. No draw gives zero stars,
// and with 100 for two stars the other bands are empty.
TEST_F(Planning, TheStarDrawFollowsTheBandsAndRefusesPercentsOverAHundred) {
    auto& b = bot("2026 3 14 11 0 0", "en", TournamentType::stars);
    int seen[4] = {};
    for (int i = 0; i < 400; ++i) ++seen[b.getStarsCount()];
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
    b.twoStars = 100;
    b.threeStars = 0;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b.getStarsCount(), 2);
    // Together they make 110, which leaves -10 for one star; the draw throws, and its message
    // lists the shares for one, two and three stars.
    b.twoStars = 80;
    b.threeStars = 30;
    try {
        (void)b.getStarsCount();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tournament: Bot type \"easy\" has an invalid stars percent (-10%, 80%, 30%)!");
    }
}

TEST_F(Planning, CreditingHappensOnceWhenTheClockPassesAGamesEnd) {
    auto& b = bot("2026 3 14 11 0 0");
    // An entry holds the done flag, the end in seconds after the begin, and the score. The third
    // ends at 90000, more than a day after the begin.
    b.setGameInfos({{false, 100, 3}, {false, 200, 4}, {false, 90000, 5}});
    auto& player = tournament->getPlayer();
    const auto begin = at("2026 3 14 11 0 0");
    EXPECT_FALSE(b.requestBotUpdate(player, begin.addSeconds(99)));
    // With nothing due the call leaves the last time at its default as well.
    EXPECT_EQ(b.getLastTime(), DateTime());
    EXPECT_TRUE(b.requestBotUpdate(player, begin.addSeconds(150)));
    EXPECT_EQ(b.getScore(), 3);
    EXPECT_EQ(b.getLastTime(), begin.addSeconds(150));
    // The game ending at 100 is now marked done, so a second request at the same moment finds
    // nothing new and adds no score.
    EXPECT_FALSE(b.requestBotUpdate(player, begin.addSeconds(150)));
    // Credits ahead of the clock, but not without limit: the game at 200 adds 4, the one at 90000
    // is left alone, and the last time does not move.
    b.calcBotToEnd(player);
    EXPECT_EQ(b.getScore(), 7);
    EXPECT_EQ(b.getLastTime(), begin.addSeconds(150));
    // A game counts from the very second it ends, which brings the score to 3 + 4 + 5 = 12.
    EXPECT_TRUE(b.requestBotUpdate(player, begin.addSeconds(90000)));
    EXPECT_EQ(b.getScore(), 12);
}

TEST_F(Planning, FortyNineOpponentsOfTheFourKindsAreCreditedForTheHoursDatedBack) {
    const auto now = at("2026 3 14 13 0 0");
    int credited = 0;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Engine::RandomSource::seed(seed);
        // Dating the begin back 7200 seconds puts it at 11:00, when the window for en opens, so
        // games can already be over at creation.
        Tournament t(TournamentType::additionalWords, "en", now.addSeconds(-7200), now);
        t.createBots(now, context(40));
        const auto& participants = t.getParticipants();
        ASSERT_EQ(participants.size(), 50u);
        std::vector<BotType> kinds;
        // Index 0 is the player, hence 50 participants for 49 opponents.
        for (std::size_t i = 1; i < participants.size(); ++i) {
            // A cast to a reference throws if the participant is not a Bot, where a pointer would
            // be null.
            const auto& b = dynamic_cast<const Bot&>(*participants[i]);
            kinds.push_back(b.getBotType());
            EXPECT_TRUE(b.getName() == "Ann" || b.getName() == "Bob");
            EXPECT_EQ(b.getAvatar(), "");
            int due = 0;
            for (const auto& game : b.getGameInfos()) {
                EXPECT_EQ(game.isDone, game.time <= 7200);
                if (game.isDone) due += game.score;
            }
            EXPECT_EQ(b.getScore(), due);
            // Credited at creation: beginTime + the 7200 s dated back, which is now; else now.
            EXPECT_EQ(b.getLastTime(), now);
            if (std::any_of(b.getGameInfos().begin(), b.getGameInfos().end(), [](const auto& g) { return g.isDone; })) {
                ++credited;
            }
        }
        std::vector<BotType> expected;
        // The counts add up to 9 + 14 + 14 + 12 = 49, and their order is checked too: the
        // opponents join kind by kind.
        expected.insert(expected.end(), 9, BotType::easy);
        expected.insert(expected.end(), 14, BotType::normal);
        expected.insert(expected.end(), 14, BotType::hard);
        expected.insert(expected.end(), 12, BotType::expert);
        EXPECT_EQ(kinds, expected);
    }
    // If no game had been due, the checks above would have held with zeros throughout and shown
    // nothing about crediting.
    EXPECT_GT(credited, 0);
}

TEST(Bots, EachKindDrawsFromItsRanges) {
    Engine::RandomSource::seed(3);
    struct Range {
        int min, max;
    };
    struct Case {
        std::unique_ptr<Bot> bot;
        BotType type;
        // The find range covers both the finding and the opening time of a crossword word;
        // hiddenFind does the same for hidden words as one fixed number.
        Range offset, games, find, hidden;
        int hiddenFind, two, three;
    };
    Case cases[] = {
        {std::make_unique<Game::Managers::Tournaments::Bots::Test>(), BotType::test, {0, 0}, {1, 1}, {1, 1}, {0, 100}, 1, 30, 20},
        {std::make_unique<Game::Managers::Tournaments::Bots::Easy>(), BotType::easy, {-5, 5}, {1, 3}, {20, 30}, {30, 50}, 15, 45, 15},
        {std::make_unique<Game::Managers::Tournaments::Bots::Normal>(), BotType::normal, {-5, 5}, {2, 5}, {15, 25}, {40, 60}, 12, 45, 15},
        {std::make_unique<Game::Managers::Tournaments::Bots::Hard>(), BotType::hard, {-5, 5}, {4, 7}, {12, 21}, {60, 80}, 10, 50, 30},
        {std::make_unique<Game::Managers::Tournaments::Bots::Expert>(), BotType::expert, {-5, 5}, {5, 8}, {10, 18}, {70, 100}, 8, 50, 30},
    };
    // By reference, since a case owns its bot through a unique_ptr and cannot be copied.
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.bot->getBotType(), c.type);
        EXPECT_EQ(Bot::make(c.type)->getBotType(), c.type);
        bool hitMin = false, hitMax = false;
        // The widest hidden range, 0 to 100, has 101 values. If they are equally likely, 2000
        // draws miss a given end with a chance of (100/101)^2000, about two in a billion.
        for (int i = 0; i < 2000; ++i) {
            const int offset = c.bot->getLevelNumberOffset();
            EXPECT_GE(offset, c.offset.min);
            EXPECT_LE(offset, c.offset.max);
            const int games = c.bot->getGamesCount();
            EXPECT_GE(games, c.games.min);
            EXPECT_LE(games, c.games.max);
            for (int t : {c.bot->getCrosswordWordFindingTime(), c.bot->getCrosswordWordOpeningTime()}) {
                EXPECT_GE(t, c.find.min);
                EXPECT_LE(t, c.find.max);
            }
            const int hidden = c.bot->getOpenedAdditionalWordsPercent();
            EXPECT_GE(hidden, c.hidden.min);
            EXPECT_LE(hidden, c.hidden.max);
            hitMin = hitMin || hidden == c.hidden.min;
            hitMax = hitMax || hidden == c.hidden.max;
        }
        // Inclusive ranges: both ends come up.
        EXPECT_TRUE(hitMin && hitMax);
        EXPECT_EQ(c.bot->getAdditionalWordFindingTime(), c.hiddenFind);
        EXPECT_EQ(c.bot->getAdditionalWordOpeningTime(), c.hiddenFind);
        EXPECT_EQ(c.bot->getTwoStarsPercent(), c.two);
        EXPECT_EQ(c.bot->getThreeStarsPercent(), c.three);
    }
}

TEST_F(Planning, CreationCreditsTheGamesAlreadyOverAndDatesThemAtTheElapsedTime) {
    const auto begin = at("2026 3 14 11 0 0");
    const auto before = at("2026 3 14 12 0 0");
    // Before the game's end, exactly at it and after it; the end itself already counts as over.
    for (int elapsed : {1000, 64800, 70000}) {
        SCOPED_TRACE(elapsed);
        auto& b = bot("2026 3 14 11 0 0");
        b.wordTime = 8100; // one game ending at 64800 s
        // A known earlier date shows whether creation touched it: it must survive when no game is
        // due.
        b.setLastTime(before);
        b.create(elapsed, context(11));
        const bool isDue = elapsed >= 64800;
        // A player at level 11 and an offset of 0 give level 11, whose 11 letters are the score.
        EXPECT_EQ(b.getScore(), isDue ? 11 : 0);
        EXPECT_EQ(b.getGameInfos()[0].isDone, isDue);
        // The date follows the elapsed time, not the game's end: for 70000 it is the begin plus
        // 70000 seconds, though the game was over at 64800.
        EXPECT_EQ(b.getLastTime(), isDue ? begin.addSeconds(elapsed) : before);
    }
}
