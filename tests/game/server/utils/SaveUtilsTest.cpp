/*
 * Covers the text form in which a level's progress is saved: lists of word indices such as "0 3"
 * and word-letter pairs such as "1-2". Reading turns indices into words of the given level and
 * skips what doesn't fit it; writing turns words back into indices in the level's own order. The
 * save functions put the resulting text into the model at once and into the level file of the
 * current language, where the tests look only after settle().
 */
#include "server/utils/SaveUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace SaveUtils = Game::Utils::SaveUtils;
using Korvalin::Common::LetterString;
using Engine::Log;
using Words = std::vector<LetterString>;

// Crossword words 0 cat, 1 dog, 2 emu, 3 fox, 4 gnu; hidden words 0 ant to 5 owl.
const SaveUtils::Level& level() {
    // Parsed on first use and then shared by the tests, which can't change it through the const
    // reference.
    static const SaveUtils::Level level = SaveUtils::Level::load(
        "level\n1\nabcdefg\n5 5\n5\ncat 0 0 0 0\ndog 0 1 0 0\nemu 0 2 0 0\nfox 0 3 0 0\ngnu 0 4 0 0\n"
        "6\nant\nbee\ncow\neel\nhen\nowl\n");
    return level;
}

} // namespace

TEST(SaveUtils, ReadsIndexListsSkippingWhatIsNotInTheLevel) {
    struct Case {
        const char* text;
        Words words;
        std::size_t errors;
    };
    // Two kinds of bad index are treated differently. A whole number outside the level, such as -1
    // or 5 with five words, is dropped silently; anything else, such as "x", "1.5" or "2x", is
    // dropped with an error. Order and repeats are kept, so "3 0 3" gives fox, cat, fox.
    const Case cases[] = {
        {"", {}, 0},
        {"   ", {}, 0},
        {"0 3", {"cat", "fox"}, 0},
        {"1 x 3", {"dog", "fox"}, 1},
        {"0 99", {"cat"}, 0},
        {"-1 5 4", {"gnu"}, 0},
        {"3 0 3", {"fox", "cat", "fox"}, 0},
        {"  2   4 ", {"emu", "gnu"}, 0},
        {"1.5 2x 2", {"emu"}, 2},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the errors of earlier cases out of the count.
        TestSupport::LogCapture log;
        EXPECT_EQ(SaveUtils::getOpenedWords(level(), c.text), c.words) << c.text;
        EXPECT_EQ(log.count(Log::Type::error), c.errors) << c.text;
    }
    TestSupport::LogCapture log;
    (void)SaveUtils::getOpenedWords(level(), "1 x 3");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "SaveUtils::getOpenedWords(): Invalid word index \"x\"!");

    // Here the indices refer to the six hidden words, so 5 is still valid and 6 is not.
    EXPECT_EQ(SaveUtils::getOpenedAdditionalWords(level(), "5 0 6 y"), (Words{"owl", "ant"}));
    EXPECT_TRUE(log.contains("SaveUtils::getOpenedAdditionalWords(): Invalid word index \"y\"!", Log::Type::error));
    // Descriptions are read into a set, so a repeated index counts once.
    EXPECT_EQ(SaveUtils::getOpenedCrosswordWordDescs(level(), "0 0 2 7"), (SaveUtils::WordSet{"cat", "emu"}));
    EXPECT_EQ(SaveUtils::getOpenedAdditionalWordDescs(level(), "1 1"), (SaveUtils::WordSet{"bee"}));
}

TEST(SaveUtils, ReadsLetterPairsSkippingWhatIsNotInTheLevel) {
    using Entries = std::vector<SaveUtils::OpenedLetters>;
    struct Case {
        const char* text;
        Entries entries;
        std::vector<std::string> errors;
    };
    // Letters are grouped by word in the order in which the words first appear: "1-2 0-1 1-0"
    // gives dog {2, 0}, then cat {1}. Empty pieces between dashes are dropped, so "1--1" reads as
    // 1-1 and "-1-0" as 1-0. A third piece is ignored, and a piece without a letter is skipped
    // without an error. In "a-b" both halves are checked, so it logs two errors, the word's first.
    const Case cases[] = {
        {"", {}, {}},
        {"1-2 0-1 1-0", {{"dog", {2, 0}}, {"cat", {1}}}, {}},
        {"1-3 1--1 1", {{"dog", {1}}}, {}},
        {"9-0 -1-0 4-2", {{"dog", {0}}, {"gnu", {2}}}, {}},
        {"1-x 2-0", {{"emu", {0}}}, {"SaveUtils::getOpenedLetters(): Invalid letter index \"1-x\"!"}},
        {"y-1", {}, {"SaveUtils::getOpenedLetters(): Invalid word index \"y-1\"!"}},
        {"a-b", {},
         {"SaveUtils::getOpenedLetters(): Invalid word index \"a-b\"!",
          "SaveUtils::getOpenedLetters(): Invalid letter index \"a-b\"!"}},
        {"3-0-9 3-0", {{"fox", {0, 0}}}, {}},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        EXPECT_EQ(SaveUtils::getOpenedLetters(level(), c.text), c.entries) << c.text;
        std::vector<std::string> errors;
        for (const auto& e : log.entries()) errors.push_back(e.message);
        EXPECT_EQ(errors, c.errors) << c.text;
    }
}

TEST(SaveUtils, LogsABadSavedValueWithoutItsControlCharacters) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Each control character becomes one space in the message, including the two-byte UTF-8 one in
    // the last case. Only real spaces separate indices, so "1\n2\r" is a single bad index. The
    // last literal is split so that the "2" isn't read as part of the hex escape.
    const Case cases[] = {
        {"0 \x1b[31m 2", "SaveUtils::getOpenedWords(): Invalid word index \" [31m\"!"},
        {"1\n2\r 3", "SaveUtils::getOpenedWords(): Invalid word index \"1 2 \"!"},
        {"\xc2\x9b" "2J\x7f", "SaveUtils::getOpenedWords(): Invalid word index \" 2J \"!"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        (void)SaveUtils::getOpenedWords(level(), c.text);
        ASSERT_EQ(log.entries().size(), 1u) << c.message;
        EXPECT_EQ(log.entries()[0].message, c.message);
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(SaveUtils::getOpenedLetters(level(), "1-\x1b[2J 2-0"), (std::vector<SaveUtils::OpenedLetters>{{"emu", {0}}}));
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].message, "SaveUtils::getOpenedLetters(): Invalid letter index \"1- [2J\"!");
}

TEST(SaveUtils, EncodesIndicesInTheLevelsOrder) {
    const Words crossword{"cat", "dog", "emu", "fox", "gnu"};
    EXPECT_EQ(SaveUtils::toIndexList(crossword, {}), "");
    // The result follows the level's order, not that of the argument: gnu, dog, emu are words 4, 1
    // and 2 and come out as "1 2 4".
    EXPECT_EQ(SaveUtils::toIndexList(crossword, {"gnu", "dog", "emu"}), "1 2 4");
    // A repeated word is written once, and a word the level doesn't have is left out.
    EXPECT_EQ(SaveUtils::toIndexList(crossword, {"cat", "cat", "yak"}), "0");
    // Read back and written again, the letters come in word order, each word's as given.
    EXPECT_EQ(SaveUtils::toOpenedLettersText(level(), SaveUtils::getOpenedLetters(level(), "1-2 0-1 1-0")), "0-1 1-2 1-0");
    // When a word has more than one entry, only the first is written, so the letter 2 of the
    // second dog entry is lost. Callers need to gather a word's letters in one entry.
    EXPECT_EQ(SaveUtils::toOpenedLettersText(level(), {{"dog", {1}}, {"yak", {0}}, {"dog", {2}}}), "1-1");
    EXPECT_EQ(SaveUtils::toOpenedLettersText(level(), {}), "");
}

TEST(SaveUtils, WritersSetTheModelAndTheCurrentLanguagesLevelFile) {
    TestSupport::SavedGame game;
    game.load();
    // Has to come before the save calls, which choose the level file by this language.
    game.model->setLanguageID("ru");
    SaveUtils::saveOpenedWords(level(), {"gnu", "dog", "emu"});
    SaveUtils::saveOpenedLetters(level(), {{"dog", {2, 0}}, {"cat", {1}}});
    SaveUtils::saveOpenedAdditionalWords(level(), {"owl", "bee", "yak"});
    SaveUtils::saveOpenedCrosswordWordDescs(level(), {"fox"});
    SaveUtils::saveOpenedAdditionalWordDescs(level(), {"ant"});
    SaveUtils::saveLevelExperience(35);
    // The model holds the texts at once.
    EXPECT_EQ(game.model->getOpenedWords(), "1 2 4");
    EXPECT_EQ(game.model->getOpenedLetters(), "0-1 1-2 1-0");
    EXPECT_EQ(game.model->getOpenedAdditionalWords(), "1 5");
    EXPECT_EQ(game.model->getOpenedCrosswordWordDescs(), "3");
    EXPECT_EQ(game.model->getOpenedAdditionalWordDescs(), "0");
    EXPECT_EQ(game.model->getLevelExperienceCount(), 35);

    // The model can be checked straight after the calls, but the files only once the pending saves
    // have been carried out.
    TestSupport::SavedGame::settle();
    const std::pair<const char*, const char*> expected[] = {
        {"openedWords", "1 2 4"},         {"openedLetters", "0-1 1-2 1-0"}, {"openedAdditionalWords", "1 5"},
        {"openedCrosswordWordDescs", "3"}, {"openedAdditionalWordDescs", "0"}, {"experience", "35"},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", key), value) << key;
        // The English file must still hold its empty defaults, with the experience at "0" because
        // it is a number.
        EXPECT_EQ(TestSupport::SavedGame::saved("LevelEn.txt", key), std::string(key) == "experience" ? "0" : "") << key;
    }

    // A won level clears the strings.
    SaveUtils::saveOpenedWords(level(), {});
    SaveUtils::saveOpenedLetters(level(), {});
    SaveUtils::saveOpenedCrosswordWordDescs(level(), {});
    TestSupport::SavedGame::settle();
    EXPECT_EQ(game.model->getOpenedWords(), "");
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "openedWords"), "");
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "openedLetters"), "");
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "openedCrosswordWordDescs"), "");
    // The additional words were not saved again above, so clearing the other lists must leave them
    // as they were.
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "openedAdditionalWords"), "1 5");
}
