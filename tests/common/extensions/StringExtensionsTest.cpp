/*
 * Checks how UTF-8 text is cut into letters and how it is trimmed. A table row pairs a text with
 * its expected letters, and the loop runs both the array form and the end-offset form over that
 * text, so the two must agree on the count. The rows fix that combining marks join the base before
 * them, while controls, format characters, unassigned code points and ill-formed bytes take no
 * mark.
 */
#include "common/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvalin::Common::Extensions::StringExtensions;

namespace {

struct CutCase {
    const char* name;
    std::string text;
    std::vector<std::string> letters;
};

std::string join(const std::vector<std::string>& letters) {
    std::string text;
    for (const auto& letter : letters) text += letter;
    return text;
}

} // namespace

TEST(StringExtensions, LettersAreBasesWithTheirFollowingMarks) {
    // The truncated row splits its literal in two because "\x82a" would be read as a single hex
    // escape that swallows the letter a.
    const CutCase cases[] = {
        {"empty", "", {}},
        {"plain Cyrillic", "окно", {"о", "к", "н", "о"}},
        {"decomposed short i", "и\u0306од", {"и\u0306", "о", "д"}},
        {"precomposed short i", "йод", {"й", "о", "д"}},
        {"e with diaeresis", "е\u0308ж", {"е\u0308", "ж"}},
        {"two marks on one base", "a\u0301\u0308b", {"a\u0301\u0308", "b"}},
        {"spacing mark Mc joins", "क\u0903", {"क\u0903"}},
        {"enclosing mark Me joins", "a\u20DD", {"a\u20DD"}},
        {"astral character is one letter", "\U0001D400", {"\U0001D400"}},
        {"astral base takes its mark", "\U0001D400\u0301", {"\U0001D400\u0301"}},
        {"symbol base takes its mark", "😀\u0301", {"😀\u0301"}},
        {"private use base takes its mark", "\uE000\u0301", {"\uE000\u0301"}},
        {"a blank takes its mark", " \u0301", {" \u0301"}},
        {"zero-width joiner is a letter of its own", "😀\u200D😀", {"😀", "\u200D", "😀"}},
        {"leading marks are letters each", "\u0301\u0308a", {"\u0301", "\u0308", "a"}},
        {"control Cc takes no mark", "\u0007\u0301", {"\u0007", "\u0301"}},
        {"CR LF stays two letters", "\r\n", {"\r", "\n"}},
        {"format Cf takes no mark", "\u200D\u0301\u0301", {"\u200D", "\u0301", "\u0301"}},
        {"unassigned Cn takes no mark", "\u0378\u0301", {"\u0378", "\u0301"}},
        {"lone surrogate takes no mark", "\xED\xA0\x80\u0301", {"\xED\xA0\x80", "\u0301"}},
        {"ill-formed byte takes no mark", "\xFF\u0301", {"\xFF", "\u0301"}},
        {"truncated sequence then a letter", "\xE2\x82" "a", {"\xE2\x82", "a"}},
    };
    for (const auto& c : cases) {
        auto letters = StringExtensions::toLettersArray(c.text);
        EXPECT_EQ(letters, c.letters) << c.name;
        // Also catches a row whose expected letters do not add up to its own text.
        EXPECT_EQ(join(letters), c.text) << c.name << ": no byte is lost";
        auto ends = StringExtensions::toLetterEnds(c.text);
        ASSERT_EQ(ends.size(), letters.size()) << c.name;
        if (!ends.empty()) {
            // Ends are byte offsets, not letter indexes: "окно" has four letters of two bytes, so
            // its last end is 8. The empty text has no ends, and back() on it would be undefined.
            EXPECT_EQ(ends.back(), c.text.size()) << c.name;
        }
    }
}

TEST(StringExtensions, TrimRemovesUnicodeWhiteSpaceAtBothEnds) {
    // Blanks between words stay. A zero-width space does not count as white space, and an
    // ill-formed byte is kept while the blank after it goes.
    const std::pair<std::string, std::string> cases[] = {
        {"  кот  ", "кот"},
        {"\t a b \r", "a b"},
        {"\u00A0x\u3000", "x"},
        {"\u2028line\u2029", "line"},
        {"", ""},
        {"   ", ""},
        {"\u200Bx", "\u200Bx"},
        {"\xFF ", "\xFF"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(StringExtensions::trim(text), trimmed) << text;
}
