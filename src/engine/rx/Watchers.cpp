/*
 * Runs the callbacks of value watchers and one-shot timers from a regular Poll, each tied to an
 * optional owner. Adding an entry returns its id as a handle; removing or cancelling marks the
 * entry, and Poll skips marked entries and erases them after its loop.
 */
#include "engine/rx/Watchers.h"

#include <algorithm>

#include "engine/core/FlagScope.h"

namespace engine {

WatchHandle Watchers::Add(Object* owner, std::function<void()> poll) {
    // hasOwner tells an entry that never had an owner from one whose owner has gone.
    m_entries.push_back({m_nextId, Ref<Object>(owner), owner != nullptr, std::move(poll)});
    return {m_nextId++};
}

void Watchers::Remove(WatchHandle handle) {
    for (auto& entry : m_entries) {
        if (entry.id == handle.id) {
            entry.removed = true;
        }
    }
    // During a poll, erasing would shift entries under the loop's index and reference, so Poll
    // erases them afterwards.
    if (!m_polling) {
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
    }
}

void Watchers::Poll() {
    const FlagScope polling(m_polling);
    bool anyGone = false;
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (!entry.removed && entry.hasOwner && !entry.owner) {
            entry.removed = true;
        }
        if (entry.removed) {
            anyGone = true;
            continue;
        }
        entry.poll();
    }
    // The search also catches entries that a callback removed after the loop had passed them.
    if (anyGone || std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.removed; })) {
        std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
    }
}

WatchHandle Timers::After(Object* owner, double seconds, std::function<double()> now, std::function<void()> fn) {
    const double due = now() + seconds;
    m_timers.push_back({m_nextId, Ref<Object>(owner), owner != nullptr, due, std::move(now), std::move(fn)});
    return {m_nextId++};
}

void Timers::Cancel(WatchHandle handle) {
    for (auto& timer : m_timers) {
        if (timer.id == handle.id) {
            timer.done = true;
        }
    }
}

double Timers::SecondsToNext() const {
    double next = -1;
    for (const Entry& timer : m_timers) {
        if (timer.done || (timer.hasOwner && !timer.owner)) {
            continue;
        }
        const double left = std::max(0.0, timer.due - timer.now());
        // A negative next means none found yet: with 2.5 s and 0.8 s left, it goes -1, 2.5, 0.8.
        next = next < 0 ? left : std::min(next, left);
    }
    return next;
}

void Timers::Poll() {
    // Timers added by a callback lie past count and wait for the next poll.
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_timers[i].done) {
            continue;
        }
        if (m_timers[i].hasOwner && !m_timers[i].owner) {
            m_timers[i].done = true;
            continue;
        }
        if (m_timers[i].now() >= m_timers[i].due) {
            m_timers[i].done = true;
            m_timers[i].fn();
        }
    }
    std::erase_if(m_timers, [](const Entry& e) { return e.done; });
}

}  // namespace engine
