#pragma once

#include <chrono>
#include <memory>

namespace engine {

// The device's wall clock; tests install one they can set.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    // The current time.
    virtual TimePoint Now() const = 0;

    // The real clock of the device.
    static std::shared_ptr<Clock> System();
    // The clock the app reads dates from: the system's unless a test installs another.
    static const Clock& Current();
    // A clock that reads Current() each time: what it follows changes when a test installs a clock.
    static std::shared_ptr<const Clock> Following();
    static void Install(std::shared_ptr<Clock> clock);
};

// A clock that stands still until it is moved, for tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start = TimePoint{}) : m_now(start) {}
    TimePoint Now() const override { return m_now; }
    void Set(TimePoint now) { m_now = now; }
    void Advance(std::chrono::system_clock::duration by) { m_now += by; }

private:
    TimePoint m_now;
};

}  // namespace engine
