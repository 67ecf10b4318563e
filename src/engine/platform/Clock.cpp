/*
 * Keeps one installable clock for the process behind Current(), which falls back to the system
 * clock while nothing, or null, is installed.
 */
#include "engine/platform/Clock.h"

namespace engine {

namespace {
class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};
}  // namespace

std::shared_ptr<Clock> Clock::System() {
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

namespace {
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
}  // namespace

const Clock& Clock::Current() { return Installed() ? *Installed() : *System(); }

void Clock::Install(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

namespace {
class FollowingClock final : public Clock {
public:
    // Looks the clock up on every call, so a holder notices a later Install. Installing this clock
    // itself would make Now() call itself without end.
    TimePoint Now() const override { return Clock::Current().Now(); }
};
}  // namespace

std::shared_ptr<const Clock> Clock::Following() {
    static const std::shared_ptr<const Clock> clock = std::make_shared<FollowingClock>();
    return clock;
}

}  // namespace engine
