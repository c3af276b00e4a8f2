/*
 * Checks short texts for counts, plain texts for bool and int, and the removal of tags from
 * marked-up text. The counts come from a table, with one named test for each row, so a failure
 * points to its number.
 */
#include "data/utils/StrUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

using Korvalin::Lumetria::Game::Utils::StrUtils;

namespace {

struct ExperienceCase {
    int count;
    const char* text;
};

// GoogleTest finds this function by the argument's type and uses it to show a failing row in
// readable form instead of as raw bytes.
void PrintTo(const ExperienceCase& c, std::ostream* os) { *os << c.count << " -> \"" << c.text << '"'; }

// Test names may not hold a minus sign, so it is written as a word. Widening to long long first
// lets even INT_MIN be negated without overflow.
std::string caseName(const ::testing::TestParamInfo<ExperienceCase>& info) {
    int count = info.param.count;
    return count < 0 ? "CountMinus" + std::to_string(-static_cast<long long>(count)) : "Count" + std::to_string(count);
}

class StrUtilsExperience : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(StrUtilsExperience, ShortensLargeCountsByCuttingDigits) {
    EXPECT_EQ(StrUtils::experienceToString(GetParam().count), GetParam().text);
}

// Digits are cut, not rounded: 12399 / 1000 = 12.399 gives 12.3k. Shortened counts show three
// digits, so the decimals go from two to none as the whole part grows. m is the largest unit here,
// which is why INT_MAX keeps four digits.
INSTANTIATE_TEST_SUITE_P(Table, StrUtilsExperience,
                         ::testing::Values(
                             // Below the threshold the number itself, negatives too.
                             ExperienceCase{-12345, "-12345"}, ExperienceCase{0, "0"}, ExperienceCase{9999, "9999"},
                             ExperienceCase{10000, "10.0k"}, ExperienceCase{12345, "12.3k"},
                             ExperienceCase{12399, "12.3k"}, ExperienceCase{123456, "123k"},
                             ExperienceCase{999999, "999k"}, ExperienceCase{1234567, "1.23m"},
                             ExperienceCase{12345678, "12.3m"}, ExperienceCase{123456789, "123m"},
                             ExperienceCase{INT_MAX, "2147m"},
                             // The float quotient 10.2f would read 10.1 once widened to double.
                             ExperienceCase{10200, "10.2k"},
                             // The double quotient 99.999999 would round to 100 in float.
                             ExperienceCase{99999999, "99.9m"},
                             // Round values pad with zeros instead of running past the text.
                             ExperienceCase{12000, "12.0k"}, ExperienceCase{1000000, "1.00m"},
                             ExperienceCase{1500000, "1.50m"}, ExperienceCase{10000000, "10.0m"}),
                         caseName);

TEST(StrUtils, WritesSaveAndFormTexts) {
    EXPECT_EQ(StrUtils::toString(true), "true");
    EXPECT_EQ(StrUtils::toString(false), "false");
    EXPECT_EQ(StrUtils::toString(1234567), "1234567");
    EXPECT_EQ(StrUtils::toString(INT_MIN), "-2147483648");
}

TEST(StrUtils, RemovesTagsAndKeepsTheTextAroundThem) {
    EXPECT_EQ(StrUtils::removeHtmlTags("say <color=#880000FF>error</color> now"), "say error now");
    EXPECT_EQ(StrUtils::removeHtmlTags("<b></b><i>x</i>"), "x");
    // A > with no < before it is ordinary text.
    EXPECT_EQ(StrUtils::removeHtmlTags("no tags > here"), "no tags > here");
}

TEST(StrUtils, KeepsAnUnclosedTagAndAllAfterIt) {
    // No > follows the last two < signs, so neither opens a tag and the text from the first of
    // them on stays as it is.
    EXPECT_EQ(StrUtils::removeHtmlTags("<b>a</b> < b <c"), "a < b <c");
    EXPECT_EQ(StrUtils::removeHtmlTags("a <"), "a <");
}

} // namespace
