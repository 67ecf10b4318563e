#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// A play timer in whole seconds, running from its creation, with growing penalty times.
class ElapsedTime {
public:
    // Penalties stop growing once they reach this many seconds.
    static constexpr std::int32_t penalty_cap = 3600;

    using TimePoint = std::chrono::system_clock::time_point;
    // Where the time of day comes from: the device's clock, or one a test sets.
    using Now = std::function<TimePoint()>;

    explicit ElapsedTime(Now now = {});

    // Restarts the running slice and the start date; ignored once stopped.
    void start();
    // Pauses or resumes; ignored when already so or when stopped.
    void pause(bool paused);
    // Ends timing for good.
    void stop();
    // Counts seconds played before this timer was made (a resumed puzzle's time); ignored once stopped.
    void carryOver(std::int32_t seconds);
    // Adds the next penalty, then makes the following one larger until the cap is reached.
    void addPenaltyTime();
    // The seconds the next penalty adds.
    std::int32_t nextPenalty() const { return m_next_penalty; }
    // The seconds counted so far, including the running slice and penalties.
    std::int32_t elapsedSecs() const;
    TimePoint startDate() const { return m_start_date; }
    // Whole seconds since the running slice began.
    std::int32_t currentTimesliceSecs() const;

private:
    Now m_now;
    TimePoint m_start_date;
    std::int32_t m_elapsed = 0;
    TimePoint m_start;
    bool m_paused = false;
    bool m_stopped = false;
    std::int32_t m_next_penalty = 10;
    std::int32_t m_penalty_multiplier = 2;
};
