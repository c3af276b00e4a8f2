/*
 * Exercises the rules that keep, renew and reward the daily word, with the clock set to one
 * instant and the random picks scripted. A typical test puts a word, its date and its opened
 * letters into the model, runs a rule, then checks the model and the setData request that was
 * sent, if one was due. The rules are static and are handed neither the model nor the word list,
 * so they act on the ones the fixture has prepared. The date is what ages a word: its countdown
 * starts at 86399 seconds and reaches 0 one second short of a full day.
 */
#include "meta/dailyword/Rules.h"

#include "data/time/Manager.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Object.h"
#include "meta/dailyword/Manager.h"
#include "server/utils/DailyWordUtils.h"
#include "support/FrontsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedClock.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::MainMenu::DailyWordProgressStatus;
using Game::Managers::DailyWord::Rules;
using Game::Types::DateTime;
using Korvalin::Common::LetterString;

namespace {

DateTime at(const char* stamp) { return Game::Utils::TimeUtils::fromCrossTimeStampString(stamp); }

// The clock is set to this stamp, so the tests take it as now; the same text is what the prize's
// save must carry as the new word's date.
const char* const nowStamp = "2026 3 14 12 0 0";

class DailyWordRules : public TestSupport::FrontsFixture {
protected:
    void SetUp() override {
        FrontsFixture::SetUp();
        Game::Utils::DailyWordUtils::WordList list;
        // Order matters, since a scripted draw is an index into this list after filtering. Only
        // apple does not have four letters, so a first word comes from the other four.
        for (const char* word : {"apple", "book", "moon", "kiwi", "tree"}) list.add(LetterString(word), word + std::string(" meaning"));
        words.setDescriptions(std::move(list));
        model.setLevelNumber(5);
        // Drops the requests made during setup, so that a test counts saves from zero.
        game.clearRequests();
    }
    // Opened letters are positions counted from zero and separated by spaces: "0 1 2 3" opens the
    // whole of moon.
    void hold(const char* word, const DateTime& time, const char* opened, const char* prevOpened = "") {
        model.setDailyWord(LetterString(word));
        model.setDailyWordTime(time);
        model.setDailyWordOpenedLetters(opened);
        model.setDailyWordPrevOpenedLetters(prevOpened);
    }
    // The daily-word values the last setData sent.
    Parameters lastSent() {
        auto sent = game.requests("setData");
        // Calling back() on an empty list would be undefined, so no request gives empty parameters
        // and a comparison fails as a plain mismatch.
        return sent.empty() ? Parameters{} : valuesOf(sent.back());
    }

    TestSupport::ScopedClock clock{at(nowStamp).getTimePoint()};
    Game::Managers::DailyWord::Manager words;
};

} // namespace

// An unfinished word stays until 86400 seconds have passed, then gives way to a new one. At 30
// hours the new word is dated one day after the old, which keeps the daily rhythm: it is already 6
// hours old, leaving 86399 - 21600 = 64799. At 50 hours a date moved by one day would itself be
// over a day old, so the new word is dated now. With every letter open, the word is kept even at
// 30 hours.
TEST_F(DailyWordRules, TheStartRuleKeepsRenewsOrDatesTheWord) {
    const auto now = at(nowStamp);
    struct Case {
        const char* name;
        const char* word;
        std::int64_t secondsAgo;
        const char* opened;
        const char* expectedWord; // none: unchanged
        // Age of the date after the start: 0 means dated now, a negative number a date still
        // ahead.
        std::int64_t expectedSecondsAgo;
        int countdown;
    };
    const Case cases[] = {
        {"no word", "", 0, "", "kiwi", 0, 86399},
        {"a second short of the day", "moon", 86399, "0 1", nullptr, 86399, 0},
        {"the day just over", "moon", 86400, "0", "kiwi", 0, 86399},
        {"30 hours", "moon", 30 * 3600, "", "kiwi", 30 * 3600 - 86400, 64799},
        {"50 hours", "moon", 50 * 3600, "", "kiwi", 0, 86399},
        {"30 hours, every letter open", "moon", 30 * 3600, "0 1 2 3", nullptr, 30 * 3600, 0},
        {"dated after now", "moon", -3600, "", nullptr, -3600, 86399},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The age is negated, so the case of -3600 puts the word an hour ahead of now.
        hold(c.word, now.addSeconds(-c.secondsAgo), c.opened);
        // Requests pile up across the cases; without this, the save of an earlier renewal would
        // fail a case that expects none.
        game.clearRequests();
        // Index 2 of book, moon, kiwi, tree is kiwi, the word expected wherever a case renews.
        TestSupport::ScriptedRandom random({2});
        const auto started = run(Rules::doStartAsync());
        EXPECT_EQ(started.countdown, c.countdown);
        // For a word dated ahead the reported elapsed time stops at 0, while the date in the model
        // stays as it was.
        EXPECT_EQ(started.elapsed, std::max<std::int64_t>(0, c.expectedSecondsAgo));
        EXPECT_EQ(model.getDailyWordTime(), now.addSeconds(-c.expectedSecondsAgo));
        if (c.expectedWord) {
            EXPECT_EQ(model.getDailyWord().toString(), c.expectedWord);
            EXPECT_EQ(model.getDailyWordOpenedLetters(), "");
            // The four-letter words in list order: book, moon, kiwi, tree.
            EXPECT_EQ(random.draws(), (std::vector<TestSupport::ScriptedRandom::Draw>{{0, 4}}));
            EXPECT_EQ(sorted(lastSent()), (std::map<std::string, std::string>{
                                              {"dailyWordEn", c.expectedWord},
                                              {"dailyWordOpenedLettersEn", ""},
                                              {"dailyWordTimeEn", Game::Utils::TimeUtils::toCrossTimeStampString(
                                                                      now.addSeconds(-c.expectedSecondsAgo))}}));
        } else {
            EXPECT_EQ(model.getDailyWord().toString(), c.word);
            EXPECT_EQ(model.getDailyWordOpenedLetters(), c.opened);
            // A kept word costs neither a draw nor a save.
            EXPECT_TRUE(random.draws().empty());
            EXPECT_TRUE(game.requests("setData").empty());
        }
    }
}

// A first word is drawn from the four-letter words alone, so 0 is book and 3 is tree. The pick
// with an exclusion takes words of any length except the excluded one, which shifts the indexes:
// without book, 1 is moon in apple, moon, kiwi, tree; without moon, 3 is tree in apple, book,
// kiwi, tree.
TEST_F(DailyWordRules, PicksIndexIntoTheWordsInResourceOrder) {
    {
        TestSupport::ScriptedRandom random({0, 3});
        EXPECT_EQ(words.getRandomFirstWord(), LetterString("book"));
        EXPECT_EQ(words.getRandomFirstWord(), LetterString("tree"));
        EXPECT_EQ(random.draws(), (std::vector<TestSupport::ScriptedRandom::Draw>{{0, 4}, {0, 4}}));
    }
    TestSupport::ScriptedRandom random({0, 1, 3});
    EXPECT_EQ(words.getRandomWordWithExcluded(LetterString("apple")), LetterString("book"));
    EXPECT_EQ(words.getRandomWordWithExcluded(LetterString("book")), LetterString("moon"));
    EXPECT_EQ(words.getRandomWordWithExcluded(LetterString("moon")), LetterString("tree"));
    EXPECT_EQ(words.getDescription(LetterString("kiwi")), "kiwi meaning");
    // An unknown word has no description at all, which a caller can tell from an empty one.
    EXPECT_EQ(words.getDescription(LetterString("pear")), std::nullopt);
}

// A list holding just apple makes both picks fail: the word is too long for a first word, and
// excluding it leaves nothing. The first failure leaves the model without a word and the countdown
// at 0. The second keeps apple and its opened letters, and the countdown is 86399 because the word
// is dated now. Both log an error and send no save.
TEST_F(DailyWordRules, APickWithoutACandidateTakesNoWordAndSaysWhy) {
    Game::Utils::DailyWordUtils::WordList list;
    list.add(LetterString("apple"), "a fruit");
    words.setDescriptions(std::move(list));
    TestSupport::LogCapture captured;
    hold("", DateTime(), "");
    EXPECT_EQ(run(Rules::doStartAsync()).countdown, 0);
    EXPECT_EQ(model.getDailyWord().toString(), "");
    EXPECT_TRUE(captured.contains("no four-letter word", Engine::Log::Type::error));
    hold("apple", at(nowStamp), "0 1 2 3 4");
    EXPECT_EQ(run(Rules::doNewWordAsync()).countdown, 86399);
    EXPECT_EQ(model.getDailyWord().toString(), "apple");
    EXPECT_EQ(model.getDailyWordOpenedLetters(), "0 1 2 3 4");
    EXPECT_TRUE(captured.contains("the word after \"apple\"", Engine::Log::Type::error));
    EXPECT_TRUE(game.requests("setData").empty());
}

// The prize and the next word travel as one save: a restart after it finds the new word with
// nothing open, so the prize is paid once.
TEST_F(DailyWordRules, APrizePaysTenALetterAndTakesTheNextWordInOneSave) {
    // The five positions are listed out of order and still count as full. The previous letters
    // start non-empty so that the test can see them cleared.
    hold("apple", at(nowStamp).addSeconds(-5000), "4 0 1 2 3", "0 1");
    model.setExperienceCount(100);
    model.setCoinsCount(20);
    EXPECT_EQ(Rules::checkProgress(), DailyWordProgressStatus::full);
    // Index 0 of the list without apple is book.
    TestSupport::ScriptedRandom random({0});
    // Five letters at ten each make 50, added to experience and coins alike: 100 becomes 150 and
    // 20 becomes 70.
    EXPECT_EQ(run(Rules::doPrizeAndNextWordAsync()), 50);
    EXPECT_EQ(model.getExperienceCount(), 150);
    EXPECT_EQ(model.getCoinsCount(), 70);
    EXPECT_EQ(model.getDailyWord().toString(), "book");
    EXPECT_EQ(model.getDailyWordTime(), at(nowStamp));
    EXPECT_EQ(model.getDailyWordOpenedLetters(), "");
    EXPECT_EQ(model.getDailyWordPrevOpenedLetters(), "");
    ASSERT_EQ(game.requests("setData").size(), 1u);
    // The save carries the new totals, not the gain, and the cleared previous letters are not part
    // of it.
    EXPECT_EQ(lastSent(), (Parameters{{"experience", "150"},
                                      {"coins", "70"},
                                      {"dailyWordTimeEn", nowStamp},
                                      {"dailyWordEn", "book"},
                                      {"dailyWordOpenedLettersEn", ""}}));
    EXPECT_EQ(Rules::checkProgress(), DailyWordProgressStatus::same);
}

// Excluding the only word leaves no candidate, yet the prize must still reset the word, or its
// status would stay full after the payment. So moon comes back with no letter open and a new date,
// and pays 4 x 10 = 40.
TEST_F(DailyWordRules, APrizeFromAListOfOneWordGivesThatWordAfresh) {
    Game::Utils::DailyWordUtils::WordList list;
    list.add(LetterString("moon"), "the moon");
    words.setDescriptions(std::move(list));
    hold("moon", at(nowStamp).addSeconds(-60), "0 1 2 3");
    EXPECT_EQ(run(Rules::doPrizeAndNextWordAsync()), 40);
    EXPECT_EQ(model.getDailyWord().toString(), "moon");
    EXPECT_EQ(model.getDailyWordOpenedLetters(), "");
    EXPECT_EQ(model.getDailyWordTime(), at(nowStamp));
    EXPECT_EQ(Rules::checkProgress(), DailyWordProgressStatus::same);
}

TEST_F(DailyWordRules, TheStatusTellsWhatTheMenuButtonShows) {
    struct Case {
        int level;
        const char* word;
        const char* opened;
        const char* prevOpened;
        DailyWordProgressStatus status;
    };
    // Level 3 is the first with the daily word, so a finished word at level 2 reads as same. Full
    // comes before any comparison with the previous letters, as the third case shows with equal
    // lists. Otherwise order and the doubled space do not count: "2  0" against "0" has one more
    // letter and is part, against "0 2" it is same.
    const Case cases[] = {
        {2, "moon", "0 1 2 3", "", DailyWordProgressStatus::same},
        {3, "", "", "", DailyWordProgressStatus::same},
        {3, "moon", "0 1 2 3", "0 1 2 3", DailyWordProgressStatus::full},
        {3, "moon", "2  0", "0", DailyWordProgressStatus::part},
        {3, "moon", "2  0", "0 2", DailyWordProgressStatus::same},
        {3, "moon", "", "", DailyWordProgressStatus::same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.word + " " + c.opened);
        model.setLevelNumber(c.level);
        hold(c.word, at(nowStamp), c.opened, c.prevOpened);
        EXPECT_EQ(Rules::checkProgress(), c.status);
        EXPECT_EQ(Rules::checkIsAvailable(), c.level > 2);
    }
}

TEST_F(DailyWordRules, WhenTheCountdownIsOverAnotherWordComesAQuarterSecondLater) {
    Engine::Object::create("Time")->addComponent<Game::Managers::Time::Manager>();
    // Exactly a day old, the first age at which the word is over.
    hold("moon", at(nowStamp).addSeconds(-86400), "0");
    TestSupport::ScriptedRandom random({3});
    auto renewing = Rules::doTimeIsOverAsync();
    // The rule waits a quarter of a second, so after 0.2 seconds the old word must still be in
    // place; run then takes the task to its end.
    host.step(0.2f);
    EXPECT_EQ(model.getDailyWord().toString(), "moon");
    // Countdown comes first, then elapsed: the new word is dated now, so nothing has elapsed.
    EXPECT_EQ(run(renewing), (Rules::Clock{86399, 0}));
    // Any word but "moon": apple, book, kiwi, tree.
    EXPECT_EQ(model.getDailyWord().toString(), "tree");
    EXPECT_EQ(model.getDailyWordTime(), at(nowStamp));
    EXPECT_EQ(random.draws(), (std::vector<TestSupport::ScriptedRandom::Draw>{{0, 4}}));
}
