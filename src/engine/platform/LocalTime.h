#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace engine {

// Local dates and times, and the one culture-independent text form records use:
// "YYYY-MM-DD HH:MM:SS", local time.
class LocalTime {
public:
    // The broken-down local time of a point in time.
    static std::tm ToLocal(Clock::TimePoint time);
    static Clock::TimePoint FromLocal(const std::tm& local);
    // Midnight of the local day of time.
    static Clock::TimePoint LocalMidnight(Clock::TimePoint time);
    static std::string Format(Clock::TimePoint time);
    // Reads a text in the record form; nothing when it is not one.
    static std::optional<Clock::TimePoint> Parse(std::string_view text);
};

}  // namespace engine
