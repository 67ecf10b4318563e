#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older standard library (the web build's) has the coroutine types in std::experimental only.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

// A routine that runs across frames, written as a C++20 coroutine:
//
//     Routine Blink(Image& image) {
//         image.SetEnabled(false);
//         co_await NextFrame{};
//         image.SetEnabled(true);
//     }
//
// Started with Routines::Start, it runs at once up to its first co_await, then resumes in the
// routine phase of later frames. It stops when it returns, when it is stopped, or when its owner
// is destroyed.
class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // null: ready in the next routine phase
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) {
                m_handle.destroy();
            }
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }
    ~Routine() {
        if (m_handle) {
            m_handle.destroy();
        }
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const { h.promise().ready = nullptr; }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds, testing it once per frame. The predicate must be a named
// variable of the routine:
//
//     std::function<bool()> done = [&] { return !sequence->IsActive(); };
//     co_await WaitUntil(done);
//
// because GCC 12 destroys the temporaries of a co_await expression twice when a suspended routine
// is stopped; awaiters are therefore kept trivially destructible.
struct WaitUntil {
    explicit WaitUntil(const std::function<bool()>& condition) : predicate(&condition) {}
    WaitUntil(std::function<bool()>&&) = delete;
    const std::function<bool()>* predicate;
    bool await_ready() const { return (*predicate)(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const { h.promise().ready = *predicate; }
    void await_resume() const noexcept {}
};

// Waits for a number of seconds on the chosen clock.
struct WaitForSeconds {
    double seconds;
    TimeKind clock = TimeKind::Scaled;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Identifies a started routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The running routines.
class Routines {
public:
    Routines() = default;
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    // Runs routine up to its first wait and keeps it while owner lives.
    RoutineHandle Start(Object* owner, Routine routine);
    // Stops a routine; nothing happens when it has already ended.
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is over; called once per frame.
    void Resume();
    std::size_t count() const { return m_running.size(); }

private:
    struct Running {
        std::uint64_t id;
        Ref<Object> owner;
        bool hasOwner;
        std::coroutine_handle<Routine::promise_type> handle;
        bool stopped = false;
    };
    void RemoveStopped();
    // Resumes one routine; false when it has ended.
    static bool Advance(std::coroutine_handle<Routine::promise_type> handle);

    std::vector<Running> m_running;
    std::uint64_t m_nextId = 1;
    bool m_resuming = false;
};

}  // namespace engine
