#pragma once

#include "platform/engine/Coroutine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Clock;
class RoutineScheduler;

/// What a suspended routine waits for. A wait never ends in the frame it
/// began: the earliest resumption is the routine phase of the next frame.
struct RoutineWait {
    enum class Kind : std::uint8_t { NextFrame, ScaledSeconds, UnscaledSeconds, Condition };

    Kind kind = Kind::NextFrame;
    std::int64_t frame = 0; // the frame in which the wait began
    double until = 0.0;     // clock reading at which a timed wait ends
    const void* condition = nullptr;
    bool (*isMet)(const void* condition) = nullptr;
};

/// A step-by-step procedure run on a component: a C++20 coroutine that
/// co_awaits the waits below. Make one by calling a coroutine function that
/// returns Routine, and hand it to Component::StartRoutine.
///
/// Frames come from a pooled allocator, so starting and ending routines in
/// steady play allocates nothing.
///
/// A routine only says what it waits for (RoutineWaits, by the clock of its
/// scheduler); the scheduler that resumed it files the wait once the step
/// has returned.
class Routine {
public:
    struct promise_type {
        const Clock* clock = nullptr; // its scheduler's
        std::uint32_t slot = 0;       // in the scheduler
        RoutineWait wait;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

    Handle handle_;
};

/// The run stamp of each slot of a scheduler: it goes up when a routine
/// starts in the slot and again when it ends (odd while running), which is
/// how a handle of a run that is over reads empty.
using RoutineRuns = std::vector<std::uint32_t>;

/// Refers to one run of a routine. Reads as empty whenever that run is not
/// going on: before it starts, after it ends, and after it was stopped.
/// A handle must not outlive the World that started its routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return runs_ && slot_ < runs_->size() && (*runs_)[slot_] == run_; }
    explicit operator bool() const { return IsRunning(); }
    void Reset() { *this = {}; }

private:
    friend class RoutineScheduler;
    RoutineHandle(const RoutineRuns* runs, std::uint32_t slot, std::uint32_t run)
        : runs_(runs), slot_(slot), run_(run) {}

    const RoutineRuns* runs_ = nullptr; // its scheduler's
    std::uint32_t slot_ = 0;
    std::uint32_t run_ = 0; // the slot's run stamp while this run goes on
};

/// The running routines of one owner (a component), which its scheduler
/// chains through its slots in start order, so that stopping them all
/// finds them without a search. Only the scheduler reads or writes it.
class RoutineChain {
public:
    RoutineChain() = default;
    RoutineChain(const RoutineChain&) = delete;
    RoutineChain& operator=(const RoutineChain&) = delete;

private:
    friend class RoutineScheduler;
    std::uint32_t first_ = UINT32_MAX; // the slot of the oldest running routine
};

namespace RoutineWaits {
void Begin(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds);
void BeginCondition(Routine::promise_type& promise, const void* condition, bool (*isMet)(const void*));
} // namespace RoutineWaits

/// co_await NextFrame(): resume in the next frame (also while paused).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWaits::Begin(routine.promise(), RoutineWait::Kind::NextFrame, 0.0);
    }
    void await_resume() const noexcept {}
};

/// co_await WaitForSeconds(s): s seconds of game time; stands still while
/// the time scale is 0.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWaits::Begin(routine.promise(), RoutineWait::Kind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

/// co_await WaitForUnscaledSeconds(s): s seconds of real time, paused or not.
struct WaitForUnscaledSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWaits::Begin(routine.promise(), RoutineWait::Kind::UnscaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

/// co_await WaitUntil(predicate): checked once per frame from the next frame
/// on (also while paused). The predicate lives in the awaiting expression,
/// so waiting on it allocates nothing.
template <class Predicate>
struct WaitUntil {
    Predicate predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWaits::BeginCondition(routine.promise(), this, [](const void* self) {
            return static_cast<bool>(static_cast<const WaitUntil*>(self)->predicate());
        });
    }
    void await_resume() const noexcept {}
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

} // namespace Engine
