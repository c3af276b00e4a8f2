/*
 * Converts between calendar numbers and a count of seconds, holding the result within years 1 to
 * 9999. fromParts checks its numbers itself, while utcNow and addSeconds pass their result through
 * the range test in fromTimePoint. Only the time point is stored, so the getters work out their
 * number from it at each call.
 */
#include "data/types/DateTime.h"

#include "engine/core/Clock.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Types {
namespace {

using namespace std::chrono;

constexpr sys_seconds maxTimePoint() {
    return sys_seconds(sys_days(year{9999} / December / 31).time_since_epoch()) + hours{23} + minutes{59} +
           seconds{59};
}

} // namespace

std::optional<DateTime> DateTime::fromParts(int yearValue, int month, int day, int hour, int minute, int second) {
    if (yearValue < 1 || yearValue > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    year_month_day ymd{year{yearValue}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    // The checks above let day 31 through for any month. ok() knows month lengths and leap years,
    // so 29 February 2023 is turned away here, before sys_days would roll it over to 1 March.
    if (!ymd.ok()) return std::nullopt;
    return DateTime(sys_seconds(sys_days(ymd).time_since_epoch()) + hours{hour} + minutes{minute} + seconds{second});
}

std::optional<DateTime> DateTime::fromTimePoint(TimePoint timePoint) {
    if (timePoint < minTimePoint() || timePoint > maxTimePoint()) return std::nullopt;
    return DateTime(timePoint);
}

DateTime DateTime::maxValue() { return DateTime(maxTimePoint()); }

DateTime DateTime::utcNow() {
    auto now = fromTimePoint(Engine::Clock::get().utcNow());
    // A clock outside years 1 to 9999 is a broken clock; keep to the nearest end.
    if (!now) return Engine::Clock::get().utcNow() < minTimePoint() ? minValue() : maxValue();
    return *now;
}

// floor rounds towards the earlier day, also for the negative counts before 1970: one second
// before 1970 falls on 31 December 1969, and timeOfDay gives 23:59:59 rather than a negative time.
year_month_day DateTime::date() const { return year_month_day(floor<days>(timePoint_)); }

hh_mm_ss<seconds> DateTime::timeOfDay() const { return hh_mm_ss<seconds>(timePoint_ - floor<days>(timePoint_)); }

int DateTime::getYear() const { return static_cast<int>(date().year()); }
int DateTime::getMonth() const { return static_cast<int>(static_cast<unsigned>(date().month())); }
int DateTime::getDay() const { return static_cast<int>(static_cast<unsigned>(date().day())); }
int DateTime::getHour() const { return static_cast<int>(timeOfDay().hours().count()); }
int DateTime::getMinute() const { return static_cast<int>(timeOfDay().minutes().count()); }
int DateTime::getSecond() const { return static_cast<int>(timeOfDay().seconds().count()); }

DateTime DateTime::addSeconds(std::int64_t secondsToAdd) const {
    // The whole range is about 3.2e11 seconds, so anything beyond 1e12 is out either way.
    if (secondsToAdd > 1'000'000'000'000 || secondsToAdd < -1'000'000'000'000) {
        throw std::out_of_range("Types::DateTime::addSeconds(): the result is outside years 1 to 9999");
    }
    // The limit above must come first: it keeps this sum below about 1.3e12 in size, so it cannot
    // overflow before the range is tested.
    auto moved = fromTimePoint(timePoint_ + seconds{secondsToAdd});
    if (!moved) throw std::out_of_range("Types::DateTime::addSeconds(): the result is outside years 1 to 9999");
    return *moved;
}

std::int64_t DateTime::secondsSince(const DateTime& earlier) const {
    return (timePoint_ - earlier.timePoint_).count();
}

} // namespace Korvalin::Lumetria::Game::Types
