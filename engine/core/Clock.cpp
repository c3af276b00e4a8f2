/*
 * Keeps the current clock in one shared pointer, which set replaces and get dereferences;
 * SystemClock reads the device time in whole seconds.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace Engine {
namespace {

std::shared_ptr<const Clock>& current() {
    static std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

const Clock& Clock::get() { return *current(); }

void Clock::set(std::shared_ptr<const Clock> clock) {
    current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

Clock::TimePoint SystemClock::utcNow() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

Clock::TimePoint SystemClock::localNow() const {
    TimePoint utc = utcNow();
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC, daylight saving included: at UTC+2, 10:00 plus 7200 s
    // gives 12:00.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

} // namespace Engine
