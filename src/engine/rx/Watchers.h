#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a watcher, a timer or a subscription so that it can be removed.
struct WatchHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Per-frame value watchers: each reads a value once per frame and reports it when it differs from
// the value read before. The first value is reported at once, when the watcher is set up.
class Watchers {
public:
    // Watches read() while owner lives (or for ever when owner is null); same decides whether two
    // values are the same: by value with ==, or by identity when the values are pointers.
    template <class T>
    WatchHandle ObserveEveryValueChanged(Object* owner, std::function<T()> read, std::function<void(const T&)> report,
                                         std::function<bool(const T&, const T&)> same = std::equal_to<T>()) {
        auto last = std::make_shared<T>(read());
        report(*last);
        return Add(owner, [read = std::move(read), report = std::move(report), same = std::move(same), last] {
            T now = read();
            if (!same(now, *last)) {
                *last = std::move(now);
                report(*last);
            }
        });
    }

    void Remove(WatchHandle handle);
    // Reads every watcher once; called once per frame.
    void Poll();
    std::size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Ref<Object> owner;
        bool hasOwner;
        std::function<void()> poll;
        bool removed = false;
    };
    WatchHandle Add(Object* owner, std::function<void()> poll);

    std::deque<Entry> m_entries;  // a deque keeps entries in place while reports add more
    std::uint64_t m_nextId = 1;
    bool m_polling = false;
};

// One-shot timers on the chosen game or real clock.
class Timers {
public:
    // Runs fn once after seconds on the clock now(), unless owner is destroyed first.
    WatchHandle After(Object* owner, double seconds, std::function<double()> now, std::function<void()> fn);
    void Cancel(WatchHandle handle);
    // Runs the timers that are due; called once per frame.
    void Poll();
    std::size_t count() const { return m_timers.size(); }
    // Seconds until the earliest timer is due on its clock (0 when one is due), or -1 when none waits.
    double SecondsToNext() const;

private:
    struct Entry {
        std::uint64_t id;
        Ref<Object> owner;
        bool hasOwner;
        double due;
        std::function<double()> now;
        std::function<void()> fn;
        bool done = false;
    };
    std::deque<Entry> m_timers;
    std::uint64_t m_nextId = 1;
};

// A source of values that subscribers receive as they are pushed.
template <class T>
class Subject {
public:
    WatchHandle Subscribe(std::function<void(const T&)> observer) {
        m_observers.push_back({m_nextId, std::move(observer)});
        return {m_nextId++};
    }
    void Unsubscribe(WatchHandle handle) {
        std::erase_if(m_observers, [&](const auto& o) { return o.first == handle.id; });
    }
    // Sends value to every subscriber, in the order they subscribed.
    void OnNext(const T& value) {
        const auto observers = m_observers;
        for (const auto& observer : observers) {
            observer.second(value);
        }
    }
    std::size_t subscriberCount() const { return m_observers.size(); }

private:
    std::vector<std::pair<std::uint64_t, std::function<void(const T&)>>> m_observers;
    std::uint64_t m_nextId = 1;
};

}  // namespace engine
