/*
 * Converts between clock time points and local calendar time through the C library, and writes and
 * reads the fixed record text. LocalMidnight, Format and Parse all go through ToLocal or
 * FromLocal, so daylight saving is settled there. Parse checks shape, then ranges, then a round
 * trip.
 */
#include "engine/platform/LocalTime.h"

#include <cstdio>

namespace engine {

std::tm LocalTime::ToLocal(Clock::TimePoint time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

Clock::TimePoint LocalTime::FromLocal(const std::tm& local) {
    std::tm copy = local;
    // Makes mktime work out daylight saving itself; LocalMidnight passes the flag of another hour,
    // which is wrong for midnight on a changeover day.
    copy.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&copy));
}

Clock::TimePoint LocalTime::LocalMidnight(Clock::TimePoint time) {
    std::tm local = ToLocal(time);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    return FromLocal(local);
}

std::string LocalTime::Format(Clock::TimePoint time) {
    const std::tm l = ToLocal(time);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", l.tm_year + 1900, l.tm_mon + 1, l.tm_mday,
                  l.tm_hour, l.tm_min, l.tm_sec);
    return text;
}

std::optional<Clock::TimePoint> LocalTime::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // Digits only, so no sign gets through and the range check below needs no lower bound for the
    // time; four digits at most cannot overflow.
    auto number = [&](std::size_t at, std::size_t length, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    std::tm check = local;
    const Clock::TimePoint time = FromLocal(local);
    const std::tm back = ToLocal(time);
    // mktime carries excess over instead of failing: 2023-02-30 comes back as 2 March and is
    // refused. Second 60 passes as the next minute, except where that changes the day.
    if (back.tm_mday != check.tm_mday || back.tm_mon != check.tm_mon) {
        return std::nullopt;  // such as the 31st of a 30-day month
    }
    return time;
}

}  // namespace engine
