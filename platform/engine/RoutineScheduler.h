#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/TimedWaitQueue.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Clock;

/// Runs the routines of one World. Each running routine sits in a slot;
/// a slot's run stamp goes up when a routine starts in it and again when
/// it ends (odd while running), and a handle keeps the stamp of its run,
/// which is how stale handles read empty. The stamps sit in an array of
/// their own (RoutineRuns), so that checking a handle touches little memory.
/// The running routines of an owner are chained through their slots from
/// its RoutineChain, in start order, so that switching a component off
/// finds its routines without a search.
///
/// Timed waits sit in queues in the order they end; the routines checked
/// every frame (next-frame and condition waits) in a list by start order.
/// The routine phase merges the two, so it touches only the routines that
/// may resume.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine's first step at once; the handle is empty if the
    /// routine ended within that step.
    RoutineHandle Start(RoutineChain& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOwnedBy(RoutineChain& owner);

    /// The frame's routine phase: resumes every routine whose wait is over,
    /// in the order they were started. Routines started during the phase
    /// wait for the next frame.
    void ResumeReady();

    bool IsRunning(const RoutineHandle& handle) const { return handle.runs_ == &runs_ && handle.IsRunning(); }
    int RunningCount() const;
    /// A routine waits for the next frame or for a condition: checked every frame.
    bool PollsEveryFrame() const { return !polled_.empty() || !joining_.empty(); }
    /// Real seconds until the soonest timed wait ends at the clock's time
    /// scale (game time stands still at 0); infinity when none will.
    double SecondsUntilSoonestWait() const;

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    struct Slot {
        Routine::Handle coroutine;
        RoutineChain* owner = nullptr;
        std::uint32_t previousOfOwner = kNoSlot; // the owner's chain of running routines
        std::uint32_t nextOfOwner = kNoSlot;
        std::uint64_t order = 0;    // start order, for a stable resume order
        bool stopRequested = false; // stopped while its own step was running
    };

    /// One run of a routine at its place in the start order.
    struct Entry {
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t run;
    };

    bool IsRunningIn(std::uint32_t slot) const { return runs_[slot] & 1u; }
    Entry EntryOf(std::uint32_t slot) const;
    bool IsCurrent(const Entry& entry) const;
    void JoinPolled();
    void CollectDue(std::int64_t frame);
    void ResumePolled(const Entry& entry, std::int64_t frame);
    bool IsWaitOver(const RoutineWait& wait) const;
    void Chain(std::uint32_t slot);
    /// No longer running: out of the count and of its owner's chain.
    void Retire(std::uint32_t slot);
    void Step(std::uint32_t slot);
    /// Files the wait the routine in `slot` began in the step that returned.
    void FileWait(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool IsExecuting(std::uint32_t slot) const;

    const Clock& clock_;
    std::vector<Slot> slots_;
    RoutineRuns runs_;
    std::vector<std::uint32_t> freeSlots_;
    TimedWaitQueue scaledWaits_;
    TimedWaitQueue unscaledWaits_;
    std::vector<Entry> polled_;  // by start order
    std::vector<Entry> joining_; // polled waits begun since the last phase
    std::vector<Entry> due_;     // reused by each phase, as the two below
    std::vector<Entry> merged_;
    std::vector<std::uint32_t> dueSlots_;
    std::vector<std::uint32_t> executing_; // slots whose step is on the call stack
    std::uint64_t nextOrder_ = 0;
    int running_ = 0;
};

} // namespace Engine
