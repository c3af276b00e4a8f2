#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// The device clocks. Game code reads them through Clock::get() so tests can fix the time.
class Clock {
public:
    using TimePoint = std::chrono::sys_seconds;

    virtual ~Clock() = default;
    virtual TimePoint utcNow() const = 0;
    // The local wall-clock time expressed on the same axis (UTC plus the local offset).
    virtual TimePoint localNow() const = 0;

    static const Clock& get();
    // Replaces the clock; nullptr restores the system clock.
    static void set(std::shared_ptr<const Clock> clock);
};

class SystemClock final : public Clock {
public:
    TimePoint utcNow() const override;
    TimePoint localNow() const override;
};

// A clock that stands still until moved; for tests and the headless demo.
class FixedClock final : public Clock {
public:
    explicit FixedClock(TimePoint utc, std::chrono::seconds localOffset = std::chrono::seconds{0})
        : utc_(utc), offset_(localOffset) {}
    TimePoint utcNow() const override { return utc_; }
    TimePoint localNow() const override { return utc_ + offset_; }
    void set(TimePoint utc) { utc_ = utc; }
    void advance(std::chrono::seconds by) { utc_ += by; }

private:
    TimePoint utc_;
    std::chrono::seconds offset_;
};

} // namespace Engine
