#pragma once

#include <chrono>
#include <compare>
#include <optional>

namespace Korvalin::Lumetria::Game::Types {

// A calendar moment to the second, years 1 to 9999, without a time zone (the game stores UTC).
class DateTime {
public:
    DateTime() = default;

    // None when the six numbers form no moment in range.
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour, int minute, int second);

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Types
