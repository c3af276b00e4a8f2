/*
 * Puts a FixedClock in place as the engine's clock on construction and sets none on destruction,
 * without bringing back an earlier one, so two lifetimes should not overlap.
 */
#pragma once

#include "engine/core/Clock.h"

#include <chrono>
#include <memory>

namespace TestSupport {

// A fixed UTC clock for the life of the object.
class ScopedClock {
public:
    explicit ScopedClock(Engine::Clock::TimePoint utc) : clock_(std::make_shared<Engine::FixedClock>(utc)) {
        Engine::Clock::set(clock_);
    }
    ~ScopedClock() { Engine::Clock::set(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    Engine::FixedClock& clock() { return *clock_; }

private:
    std::shared_ptr<Engine::FixedClock> clock_;
};

inline Engine::Clock::TimePoint utcTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    // utcTime(2024, 5, 6, 7, 8, 9) is midnight of 6 May 2024 plus 7 h, 8 min and 9 s, in UTC.
    return sys_days(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}) + hours{hour} +
           minutes{minute} + seconds{second};
}

} // namespace TestSupport
