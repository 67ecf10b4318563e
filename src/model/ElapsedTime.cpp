/*
 * Banks the whole seconds of finished slices in m_elapsed and adds the running slice, measured
 * from m_start, only when asked. Pausing or stopping a running timer closes its slice into the
 * bank, and resuming moves m_start so the pause itself is not counted.
 */
#include "model/ElapsedTime.h"

ElapsedTime::ElapsedTime(Now now)
    : m_now(now ? std::move(now) : Now([] { return std::chrono::system_clock::now(); })), m_start(m_now()) {}

void ElapsedTime::start() {
    if (m_stopped) {
        return;
    }
    m_start_date = m_now();
    m_start = m_start_date;
}

void ElapsedTime::pause(bool paused) {
    if (paused == m_paused || m_stopped) {
        return;
    }
    m_paused = paused;
    if (paused) {
        m_elapsed += currentTimesliceSecs();
    } else {
        m_start = m_now();
    }
}

void ElapsedTime::stop() {
    if (!m_paused && !m_stopped) {
        m_elapsed += currentTimesliceSecs();
    }
    m_stopped = true;
}

void ElapsedTime::carryOver(std::int32_t seconds) {
    if (!m_stopped && seconds > 0) {
        m_elapsed += seconds;
    }
}

void ElapsedTime::addPenaltyTime() {
    m_elapsed += m_next_penalty;
    // Tested before doubling, so the penalties run 10, 20, 40 up to 2560 and then 5120, which is
    // past the cap and repeats.
    if (m_next_penalty < penalty_cap) {
        m_next_penalty *= m_penalty_multiplier;
    }
}

std::int32_t ElapsedTime::elapsedSecs() const {
    return m_paused || m_stopped ? m_elapsed : m_elapsed + currentTimesliceSecs();
}

std::int32_t ElapsedTime::currentTimesliceSecs() const {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(m_now() - m_start).count());
}
