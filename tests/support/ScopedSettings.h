#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

#include <chrono>
#include <memory>
#include <string>

namespace TestSupport {

// Replaces the device settings for the life of the object and restores them after.
class ScopedSettings {
public:
    ScopedSettings() : saved_(Engine::Settings::get()) {}
    ~ScopedSettings() { Engine::Settings::set(saved_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    ScopedSettings& culture(std::string culture) {
        Engine::Settings s = Engine::Settings::get();
        s.culture = std::move(culture);
        Engine::Settings::set(s);
        return *this;
    }
    ScopedSettings& dataPath(const std::string& path) {
        Engine::Settings s = Engine::Settings::get();
        s.persistentDataPath = path;
        Engine::Settings::set(s);
        return *this;
    }

private:
    Engine::Settings saved_;
};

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
    return sys_days(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}) + hours{hour} +
           minutes{minute} + seconds{second};
}

} // namespace TestSupport
