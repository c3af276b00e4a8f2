#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace Korvalin::Lumetria::Game::Types {

// A calendar moment to the second, from 1 January of year 1, 00:00:00, to 31 December 9999,
// 23:59:59, without a time zone. Every moment the game stores is a UTC time. A default
// DateTime is the smallest one.
class DateTime {
public:
    using TimePoint = std::chrono::sys_seconds;

    DateTime() = default;

    // None when the six numbers form no moment in range (month 13, 31 April, 29 February of a
    // common year, hour 24, year 0 or 10000 and the like).
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour, int minute, int second);
    // None outside the range.
    static std::optional<DateTime> fromTimePoint(TimePoint timePoint);
    static DateTime minValue() { return DateTime(); }
    static DateTime maxValue();
    // The device's current UTC time (Engine::Clock).
    static DateTime utcNow();

    TimePoint getTimePoint() const { return timePoint_; }
    int getYear() const;
    int getMonth() const;
    int getDay() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;

    // Throws std::out_of_range when the result leaves the range.
    DateTime addSeconds(std::int64_t seconds) const;
    // Whole seconds from `earlier` to this moment (negative when `earlier` is later).
    std::int64_t secondsSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(TimePoint timePoint) : timePoint_(timePoint) {}
    std::chrono::year_month_day date() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> timeOfDay() const;

    static constexpr TimePoint minTimePoint() {
        return TimePoint(std::chrono::sys_days(std::chrono::year{1} / std::chrono::January / 1).time_since_epoch());
    }

    TimePoint timePoint_ = minTimePoint();
};

} // namespace Korvalin::Lumetria::Game::Types
