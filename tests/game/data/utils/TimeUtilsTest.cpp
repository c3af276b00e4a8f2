/*
 * Checks time stamps written as six numbers with blanks between them, a second format with a
 * 12-hour clock, and the conversion of days, hours and minutes to seconds. Parsing accepts more
 * forms than formatting writes, so a stamp that is read and written again comes out in one plain
 * form. ScopedClock sets the device time, which makes the tests of the current time repeatable.
 */
#include "data/utils/TimeUtils.h"

#include "support/ScopedClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvalin::Lumetria::Game::Types::DateTime;
using Korvalin::Lumetria::Game::Utils::TimeUtils;

// The parts must form a real moment, as the result is dereferenced without a check.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::fromParts(y, mo, d, h, mi, s); }

} // namespace

TEST(TimeUtils, FormatsWithoutLeadingZeros) {
    EXPECT_EQ(TimeUtils::toCrossTimeStampString(at(2021, 8, 8)), "2021 8 8 0 0 0");
    // Nine digits and five blanks, since parts of one digit are not padded.
    EXPECT_EQ(TimeUtils::toCrossTimeStampString(at(2021, 8, 8)).size(), 14u);
    EXPECT_EQ(TimeUtils::toCrossTimeStampString(at(2021, 12, 1, 13, 5, 9)), "2021 12 1 13 5 9");
    EXPECT_EQ(TimeUtils::toCrossTimeStampString(DateTime::minValue()), "1 1 1 0 0 0");
    EXPECT_EQ(TimeUtils::toCrossTimeStampString(DateTime::maxValue()), "9999 12 31 23 59 59");
}

TEST(TimeUtils, ParsesStampsItsOwnWayAndFormatsThemBack) {
    struct Case {
        std::string text;
        DateTime expected;
        std::string formatted;
    };
    // Leading zeros, a plus sign, extra blanks and a tab after a blank are accepted, and a seventh
    // number is ignored. The third column shows that none of this comes back when the moment is
    // formatted.
    const std::vector<Case> cases{
        {"2021 8 8 0 0 0", at(2021, 8, 8), "2021 8 8 0 0 0"},
        {"2021 08 08 00 00 00", at(2021, 8, 8), "2021 8 8 0 0 0"},
        {"2021  8  8  0  0  0", at(2021, 8, 8), "2021 8 8 0 0 0"},
        {"  2021 8 8 0 0 0  ", at(2021, 8, 8), "2021 8 8 0 0 0"},
        {"2021 8 8 0 0 0 77", at(2021, 8, 8), "2021 8 8 0 0 0"},
        {"+2021 8 8 \t13 5 9", at(2021, 8, 8, 13, 5, 9), "2021 8 8 13 5 9"},
        {"2024 2 29 0 0 0", at(2024, 2, 29), "2024 2 29 0 0 0"},
        {"1 1 1 0 0 0", DateTime::minValue(), "1 1 1 0 0 0"},
        {"9999 12 31 23 59 59", DateTime::maxValue(), "9999 12 31 23 59 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime parsed = TimeUtils::fromCrossTimeStampString(c.text);
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(TimeUtils::toCrossTimeStampString(parsed), c.formatted);
    }
}

TEST(TimeUtils, RefusesWhatIsNoMoment) {
    // Each text breaks one rule: a part is missing, out of range or not a whole number. 2147483648
    // is one more than an int can hold. In the last text a tab alone stands between two numbers
    // and does not separate them.
    for (const std::string text : {"", "2021 8 8 0 0", "2021 2 29 0 0 0", "2021 4 31 0 0 0", "2021 13 1 0 0 0",
                                   "2021 0 1 0 0 0", "2021 8 8 24 0 0", "2021 8 8 0 60 0", "2021 8 8 0 0 60",
                                   "0 1 1 0 0 0", "10000 1 1 0 0 0", "-1 1 1 0 0 0", "2147483648 1 1 0 0 0",
                                   "2021 8 x 0 0 0", "2021 8 8.5 0 0 0", "2021\t8 8 0 0 0"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TimeUtils::fromCrossTimeStampString(text), std::invalid_argument);
    }
}

TEST(TimeUtils, ErrorsNameTheParserButNotTheText) {
    try {
        TimeUtils::fromCrossTimeStampString("2021 8 secret 0 0 0");
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message must tell which parser failed without repeating the input.
        const std::string message = e.what();
        EXPECT_NE(message.find("Utils::TimeUtils::fromCrossTimeStampString()"), std::string::npos);
        EXPECT_EQ(message.find("secret"), std::string::npos);
    }
}

TEST(TimeUtils, CurrentTimeComesFromTheDeviceClock) {
    TestSupport::ScopedClock clock(TestSupport::utcTime(2021, 12, 1, 13, 5, 9));
    EXPECT_EQ(TimeUtils::getCrossTimeStampString(), "2021 12 1 13 5 9");
    // Here the month comes first and 13 hours become 1 PM; minutes and seconds are padded to two
    // digits, the other parts are not.
    EXPECT_EQ(TimeUtils::getUTCTimeStampString(), "12/1/2021 1:05:09 PM");
    // Hour 0 and hour 12 both read 12, so AM or PM alone tells midnight from noon.
    EXPECT_EQ(TimeUtils::toUTCTimeStampString(at(2021, 8, 8)), "8/8/2021 12:00:00 AM");
    EXPECT_EQ(TimeUtils::toUTCTimeStampString(at(2021, 8, 8, 12, 0, 5)), "8/8/2021 12:00:05 PM");
}

TEST(TimeUtils, ConvertsWholeUnitsToSeconds) {
    EXPECT_EQ(TimeUtils::daysToSeconds(1), 86400);
    EXPECT_EQ(TimeUtils::hoursToSeconds(24), 86400);
    EXPECT_EQ(TimeUtils::minutesToSeconds(10), 600);
    // A negative count keeps its sign: -2 x 86400.
    EXPECT_EQ(TimeUtils::daysToSeconds(-2), -172800);
}
