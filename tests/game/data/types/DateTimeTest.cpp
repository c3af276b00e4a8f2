/*
 * Checks a moment in time with a resolution of seconds, for the years 1 to 9999. fromParts gives a
 * moment just for a real date and clock time, so its result is tested before use or dereferenced
 * where the parts are known to be valid. Moving past either end of the range throws instead of
 * wrapping.
 */
#include "data/types/DateTime.h"

#include "support/ScopedClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Korvalin::Lumetria::Game::Types::DateTime;

TEST(DateTime, DefaultIsTheSmallestMoment) {
    DateTime smallest;
    EXPECT_EQ(smallest, DateTime::minValue());
    EXPECT_EQ(smallest.getYear(), 1);
    EXPECT_EQ(smallest.getMonth(), 1);
    EXPECT_EQ(smallest.getDay(), 1);
    EXPECT_EQ(smallest.getHour(), 0);
}

TEST(DateTime, ValidatesCalendarAndClock) {
    EXPECT_TRUE(DateTime::fromParts(2024, 2, 29, 23, 59, 59));
    EXPECT_FALSE(DateTime::fromParts(2021, 2, 29, 0, 0, 0));
    // 2021 is not divisible by 4, and 1900 is divisible by 100 but not by 400, so neither has a 29
    // February; 2000 is divisible by 400 and has one.
    EXPECT_FALSE(DateTime::fromParts(1900, 2, 29, 0, 0, 0));
    EXPECT_TRUE(DateTime::fromParts(2000, 2, 29, 0, 0, 0));
    EXPECT_FALSE(DateTime::fromParts(0, 1, 1, 0, 0, 0));
    EXPECT_FALSE(DateTime::fromParts(10000, 1, 1, 0, 0, 0));
    EXPECT_FALSE(DateTime::fromParts(2021, 1, 1, -1, 0, 0));
}

TEST(DateTime, MovesBySecondsWithinItsRange) {
    DateTime start = *DateTime::fromParts(2021, 12, 31, 23, 59, 30);
    DateTime later = start.addSeconds(45);
    // The first 30 seconds reach midnight and the other 15 fall in the new year, so every part
    // rolls over.
    EXPECT_EQ(later, *DateTime::fromParts(2022, 1, 1, 0, 0, 15));
    EXPECT_EQ(later.secondsSince(start), 45);
    EXPECT_EQ(start.secondsSince(later), -45);
    EXPECT_LT(start, later);
    EXPECT_THROW(DateTime::maxValue().addSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::minValue().addSeconds(-1), std::out_of_range);
}

TEST(DateTime, NowIsTheDeviceUtcTime) {
    TestSupport::ScopedClock clock(TestSupport::utcTime(2021, 8, 8, 10, 20, 30));
    EXPECT_EQ(DateTime::utcNow(), *DateTime::fromParts(2021, 8, 8, 10, 20, 30));
}
