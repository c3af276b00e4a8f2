/*
 * Loads crossword levels from text and checks both the parsed result and the exact failures. A
 * level is a two-line header (type and version) followed by line-based content, and the tests feed
 * it through a stream or a string. Good levels are inspected through their letters, grid, words
 * and hidden words; bad ones go through failureOf, which turns the exception into a string to
 * compare. The edge cases also record what the loader tolerates, such as trailing pieces on a
 * line, words outside the grid and direction values beyond the named ones.
 */
#include "common/lumetriabase/Level.h"

#include "common/FormatException.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Korvalin::Common::FormatException;
using Korvalin::Common::LetterString;
using Korvalin::Common::Point2I;
using Korvalin::Common::Size2I;
using Korvalin::Common::CrosswordBase::Direction;
using Korvalin::Common::CrosswordBase::Order;
using Korvalin::Common::LumetriaBase::Level;

namespace {

// After the header come the ring letters, the grid size, a word count with its word lines, and a
// count of hidden words with theirs. A word line holds the word, x, y, direction and order: "tar 1
// 2 1 0" starts at (1, 2) and runs vertically.
const std::string example = "level\n1\narst\n4 3\n3\nstar 0 2 0 0\ntar 1 2 1 0\nrat 3 2 1 0\n2\nart\narts\n";
const std::string prefix = "Korvalin.Common.LumetriaBase.Level.load(): ";

// Catches FormatException alone, so another exception type escapes and fails the test. The
// "(loaded)" result cannot match an expected message, so a text that loads by mistake fails too.
std::string failureOf(const std::string& text) {
    try {
        (void)Level::load(text);
    } catch (const FormatException& e) {
        return e.what();
    }
    return "(loaded)";
}

std::string withHeader(const std::string& body) { return "level\n1\n" + body; }

} // namespace

TEST(Level, ReadsTheExampleLevel) {
    std::istringstream stream(example);
    Level level = Level::load(stream);
    EXPECT_EQ(level.getLetters(), LetterString("arst"));
    const auto& crossword = level.getCrossword();
    EXPECT_EQ(crossword.getSize(), Size2I(4, 3));
    ASSERT_EQ(crossword.getWords().size(), 3u);
    const auto& star = crossword.getWords()[0];
    EXPECT_EQ(star.getWord(), LetterString("star"));
    EXPECT_EQ(star.getPos(), Point2I(0, 2));
    EXPECT_EQ(star.getDirection(), Direction::horizontal);
    EXPECT_EQ(star.getOrder(), Order::direct);
    const auto& tar = crossword.getWords()[1];
    EXPECT_EQ(tar.getDirection(), Direction::vertical);
    // tar runs down the second column from star's second letter, rat down the fourth from its last.
    EXPECT_EQ(tar.getLetterPos(0), star.getLetterPos(1));
    // Vertical words run towards smaller y: tar starts at y 2, so its third letter is at y 0. Row
    // 2 is therefore the top row of this grid of height 3.
    EXPECT_EQ(tar.getLetterPos(2), Point2I(1, 0));
    EXPECT_EQ(crossword.getWords()[2].getLetterPos(0), star.getLetterPos(3));
    EXPECT_EQ(level.getAdditionalWords(), (std::vector<LetterString>{"art", "arts"}));
}

TEST(Level, HeaderFaultsQuoteTheLine) {
    // The type line is compared exactly, including case and leading blanks. A missing line is
    // reported like an empty one, which is why "level" and "level\n\n" give the same version
    // message.
    const std::pair<std::string, std::string> cases[] = {
        {"Level\n1\n", prefix + "Invalid format type \"Level\"!"},
        {"", prefix + "Invalid format type \"\"!"},
        {" level\n1\n", prefix + "Invalid format type \" level\"!"},
        {"crossword\n1\n", prefix + "Invalid format type \"crossword\"!"},
        {"level", prefix + "Invalid format version \"\"!"},
        {"level\n1.0\n", prefix + "Invalid format version \"1.0\"!"},
        {"level\n2\n", prefix + "Invalid format version \"2\"!"},
        {"level\n\n", prefix + "Invalid format version \"\"!"},
        {"level\none\n", prefix + "Invalid format version \"one\"!"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(failureOf(text), message) << text;
}

TEST(Level, AcceptedVariationsOfTheHeaderAndLineBreaks) {
    // The version is read as a number, so blanks, a tab or a plus sign around the 1 pass, although
    // "1.0" does not. A byte order mark, CR LF, a lone CR and a last line without a break are
    // accepted as well.
    const std::string body = "ab\n2 1\n1\nab 0 0 0 0\n0\n";
    const std::string texts[] = {
        "level\n 1 \n" + body,
        "level\n+1\n" + body,
        "level\n\t1\n" + body,
        "\xEF\xBB\xBFlevel\n1\n" + body,
        "level\r\n1\r\nab\r\n2 1\r\n1\r\nab 0 0 0 0\r\n0",
        "level\r1\rab\r2 1\r1\rab 0 0 0 0\r0\r",
    };
    for (const auto& text : texts) {
        Level level = Level::load(text);
        EXPECT_EQ(level.getLetters(), LetterString("ab")) << text;
        EXPECT_EQ(level.getCrossword().getWords().size(), 1u) << text;
        EXPECT_TRUE(level.getAdditionalWords().empty()) << text;
    }
}

TEST(Level, ContentEdgeCases) {
    {
        Level level = Level::load(withHeader("arst \n4 3\n0\n0\n"));
        EXPECT_EQ(level.getLetters().getLettersCount(), 5) << "a trailing blank is a ring letter";
        EXPECT_EQ(level.getLetters().getLetter(4), " ");
        EXPECT_TRUE(level.getCrossword().getWords().empty());
        EXPECT_TRUE(level.getAdditionalWords().empty());
    }
    {
        // The word line has pieces after the order, and they are dropped. Direction 2 is neither
        // named value, yet the word at (0, 1) steps down to (0, 0) as a vertical one would.
        Level level = Level::load(withHeader("ab\n2 2 extra\n1\nab 0 1 2 0 sixth piece\n3\nba and more\n\nab\nignored\n"));
        EXPECT_EQ(level.getCrossword().getSize(), Size2I(2, 2)) << "further size pieces are ignored";
        const auto& word = level.getCrossword().getWords()[0];
        EXPECT_EQ(static_cast<int>(word.getDirection()), 2) << "kept as read";
        EXPECT_EQ(word.getLetterPos(1), Point2I(0, 0)) << "and drawn as vertical";
        // Only the first piece of a hidden-word line is kept, and a blank line counts as an empty
        // word. The count of 3 is used up by then, so "ignored" is not read.
        EXPECT_EQ(level.getAdditionalWords(), (std::vector<LetterString>{"ba", "", "ab"}));
    }
    {
        Level level = Level::load(withHeader("и\u0306од\n3 1\n1\nи\u0306од 0 0 0 0\n0\n"));
        const auto& word = level.getCrossword().getWords()[0];
        EXPECT_EQ(word.getWord().getLettersCount(), 3) << "a base with its combining mark is one cell";
        EXPECT_EQ(word.getLetterPos(2), Point2I(2, 0));
    }
    {
        // Crossings whose letters disagree, words outside the grid: accepted as they are.
        Level level = Level::load(withHeader("abc\n2 2\n2\nab 0 1 0 0\ncb 0 1 1 0\n0\n"));
        // Both words start at (0, 1), one with a and the other with c, and the load still
        // succeeds. Code that uses a level cannot rely on crossings agreeing.
        EXPECT_EQ(level.getCrossword().getWords()[0].getLetterPos(0), level.getCrossword().getWords()[1].getLetterPos(0));
        EXPECT_NO_THROW(Level::load(withHeader("abc\n1 1\n1\nabc 9 -9 1 1\n0\n")));
    }
    {
        Level level = Level::load(withHeader("ab\n2 1\n1\nab 0 0 257 -1\n0\n"));
        const auto& word = level.getCrossword().getWords()[0];
        // 257 is 256 + 1, so keeping 8 bits leaves 1, which equals vertical. Out-of-range values
        // wrap here instead of failing the load.
        EXPECT_EQ(static_cast<int>(word.getDirection()), 1) << "the low 8 bits of 257";
        EXPECT_EQ(static_cast<int>(word.getOrder()), 255) << "the low 8 bits of -1";
    }
}

TEST(Level, MalformedContentFailsNamingTheReader) {
    // Two blanks in a row are an error in this format. The number 99999999999 is written correctly
    // but exceeds a 32-bit integer, so it has to fail as well.
    const std::pair<const char*, std::string> cases[] = {
        {"ring letters missing", withHeader("")},
        {"size with two blanks in a row", withHeader("ab\n2  1\n0\n0\n")},
        {"size with one piece", withHeader("ab\n2\n0\n0\n")},
        {"size not a number", withHeader("ab\nx 1\n0\n0\n")},
        {"word count not a number", withHeader("ab\n2 1\nmany\n0\n")},
        {"negative word count", withHeader("ab\n2 1\n-1\n0\n")},
        {"word line with four pieces", withHeader("ab\n2 1\n1\nab 0 0 0\n0\n")},
        {"word coordinate not a number", withHeader("ab\n2 1\n1\nab 0 y 0 0\n0\n")},
        {"number out of range", withHeader("ab\n2 1\n1\nab 0 99999999999 0 0\n0\n")},
        {"stream ends before the words", withHeader("ab\n2 1\n2\nab 0 0 0 0\n")},
        {"hidden-word count missing", withHeader("ab\n2 1\n1\nab 0 0 0 0\n")},
        {"stream ends before the hidden words", withHeader("ab\n2 1\n0\n2\nab\n")},
    };
    for (const auto& [name, text] : cases) {
        std::string message = failureOf(text);
        // rfind with position 0 can match only at the start, which makes this a starts-with test.
        // The rest of the message is left open.
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << name << ": " << message;
    }
}
