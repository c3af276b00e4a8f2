/*
 * Loads crosswords from text, given as a stream or a string, and checks the parsed size and words
 * as well as the messages for faulty input. The text starts with a type line and a version line,
 * followed by the size, the word count and one line per word.
 */
#include "common/crosswordbase/Crossword.h"

#include "common/FormatException.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Korvalin::Common::FormatException;
using Korvalin::Common::LetterString;
using Korvalin::Common::Point2I;
using Korvalin::Common::Size2I;
using Korvalin::Common::CrosswordBase::Crossword;

namespace {

const std::string prefix = "Korvalin.Common.CrosswordBase.Crossword.load(): ";

// Turns the outcome into a string so that cases can be compared in a table. Text that loads gives
// a value that no expected message equals, and an exception of another type is not caught and
// fails the test.
std::string failureOf(const std::string& text) {
    try {
        (void)Crossword::load(text);
    } catch (const FormatException& e) {
        return e.what();
    }
    return "(loaded)";
}

} // namespace

TEST(Crossword, ReadsWordsAndIgnoresTheRest) {
    // The count of 2 ends the word list after tar, so the lines after it are ignored. The first
    // two numbers after a word are its position: tar starts at 1,2.
    std::istringstream stream("crossword\n1\n4 3\n2\nstar 0 2 0 0\ntar 1 2 1 0\n2\nart\n");
    Crossword crossword = Crossword::load(stream);
    EXPECT_EQ(crossword.getSize(), Size2I(4, 3));
    ASSERT_EQ(crossword.getWords().size(), 2u);
    EXPECT_EQ(crossword.getWords()[1].getWord(), LetterString("tar"));
    EXPECT_EQ(crossword.getWords()[1].getPos(), Point2I(1, 2));
    EXPECT_TRUE(Crossword::load(std::string("crossword\n1\n0 0\n0")).getWords().empty());
}

TEST(Crossword, HeaderFaultsQuoteTheLine) {
    // The type is matched with its case and the version 1.0 is not accepted for 1. A line that is
    // absent is quoted as an empty string.
    const std::pair<std::string, std::string> cases[] = {
        {"level\n1\n", prefix + "Invalid format type \"level\"!"},
        {"Crossword\n1\n", prefix + "Invalid format type \"Crossword\"!"},
        {"", prefix + "Invalid format type \"\"!"},
        {"crossword\n", prefix + "Invalid format version \"\"!"},
        {"crossword\n1.0\n", prefix + "Invalid format version \"1.0\"!"},
        {"crossword\n2\n", prefix + "Invalid format version \"2\"!"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(failureOf(text), message) << text;
    // One word is announced but none follows. Only the start of the message is checked: rfind with
    // position 0 returns 0 just when the text begins with the prefix.
    EXPECT_EQ(failureOf("crossword\n1\n2 1\n1\n").rfind(prefix, 0), 0u) << "a missing word fails too";
}
