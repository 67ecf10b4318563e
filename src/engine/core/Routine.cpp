/*
 * Runs coroutines in steps: Start runs one at once up to its first suspension, and each Resume
 * gives the waiting ones another turn if their ready condition holds. Routines owns the coroutine
 * frames and destroys each when it finishes, throws, is stopped or loses its owner. During Resume,
 * entries are only marked as stopped and are erased at the end, so the indexes stay valid.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Time& time = Engine::Current().time();
    const double until = time.Now(clock) + seconds;
    const TimeKind kind = clock;
    // The end time is fixed at suspension and read from the same clock later. Only values and the
    // Time reference are captured.
    h.promise().ready = [&time, until, kind] { return time.Now(kind) >= until; };
}

Routines::~Routines() {
    for (auto& running : m_running) {
        running.handle.destroy();
    }
}

bool Routines::Advance(std::coroutine_handle<Routine::promise_type> handle) {
    handle.resume();
    if (handle.promise().error) {
        // The frame is not destroyed here; Start and Resume each do that in their own catch block.
        std::rethrow_exception(handle.promise().error);
    }
    return !handle.done();
}

RoutineHandle Routines::Start(Object* owner, Routine routine) {
    auto handle = routine.m_handle;
    // The frame is destroyed by this class from here on, so the Routine must let go of it.
    routine.m_handle = nullptr;
    const std::uint64_t id = m_nextId++;
    try {
        if (!Advance(handle)) {
            handle.destroy();
            return {id};
        }
    } catch (...) {
        handle.destroy();
        throw;
    }
    // An empty Ref alone can't tell a routine without an owner from one whose owner is gone, so
    // that is recorded separately.
    m_running.push_back({id, Ref<Object>(owner), owner != nullptr, handle});
    return {id};
}

void Routines::Stop(RoutineHandle handle) {
    for (auto& running : m_running) {
        if (running.id == handle.id) {
            running.stopped = true;
        }
    }
    // While Resume is looping, erasing would shift entries under its index and could destroy the
    // frame that is running.
    if (!m_resuming) {
        RemoveStopped();
    }
}

bool Routines::IsRunning(RoutineHandle handle) const {
    return std::any_of(m_running.begin(), m_running.end(),
                       [&](const Running& r) { return r.id == handle.id && !r.stopped; });
}

void Routines::RemoveStopped() {
    std::erase_if(m_running, [](Running& r) {
        if (r.stopped) {
            r.handle.destroy();
        }
        return r.stopped;
    });
}

void Routines::Resume() {
    // Routines started while resuming are appended and wait for the next frame; a routine stopped
    // while resuming (even by itself) is removed once every routine has had its turn.
    m_resuming = true;
    const std::size_t count = m_running.size();
    std::size_t i = 0;
    try {
        for (; i < count; ++i) {
            Running& running = m_running[i];
            if (running.stopped) {
                continue;
            }
            if (running.hasOwner && !running.owner) {
                running.stopped = true;
                continue;
            }
            auto& ready = running.handle.promise().ready;
            if (ready && !ready()) {
                continue;
            }
            // Copied out because a Start inside the routine may reallocate the vector and leave
            // the reference dangling.
            const auto handle = running.handle;
            const bool goesOn = Advance(handle);
            // The vector may have grown while the routine ran, so the entry is found again by index.
            if (!goesOn) {
                m_running[i].stopped = true;
            }
        }
    } catch (...) {
        // Index i still names the routine that threw. It is dropped before the exception goes on,
        // and the routines after it wait for the next Resume.
        m_running[i].stopped = true;
        m_resuming = false;
        RemoveStopped();
        throw;
    }
    m_resuming = false;
    RemoveStopped();
}

}  // namespace engine
