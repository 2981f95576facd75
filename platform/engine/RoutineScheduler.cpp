#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Clock.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>

namespace Engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
    constexpr std::size_t kExpectedRoutines = 256;
    slots_.reserve(kExpectedRoutines);
    freeSlots_.reserve(kExpectedRoutines);
    polled_.reserve(kExpectedRoutines);
    joining_.reserve(kExpectedRoutines);
    due_.reserve(kExpectedRoutines);
    merged_.reserve(kExpectedRoutines);
    dueSlots_.reserve(kExpectedRoutines);
    executing_.reserve(16);
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots_) {
        if (slot.coroutine) {
            slot.coroutine.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(RoutineChain& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        runs_.push_back(0);
    }
    Slot& slot = slots_[index];
    slot.coroutine = coroutine;
    slot.owner = &owner;
    slot.order = nextOrder_++;
    slot.stopRequested = false;
    coroutine.promise().clock = &clock_;
    coroutine.promise().slot = index;
    ++runs_[index];
    ++running_;
    Chain(index);

    const RoutineHandle handle(&runs_, index, runs_[index]);
    Step(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) {
        return;
    }
    if (IsExecuting(handle.slot_)) {
        // Destroying a coroutine from inside its own step would pull the
        // frame out from under it: let the step return first.
        slots_[handle.slot_].stopRequested = true;
        Retire(handle.slot_);
        return;
    }
    Finish(handle.slot_);
}

void RoutineScheduler::StopAllOwnedBy(RoutineChain& owner) {
    // Each stop takes the routine off the chain; one started meanwhile by a
    // routine's destructors joins it and is stopped too.
    while (owner.first_ != kNoSlot) {
        const std::uint32_t index = owner.first_;
        Stop(RoutineHandle(&runs_, index, runs_[index]));
    }
}

void RoutineScheduler::Chain(std::uint32_t index) {
    Slot& slot = slots_[index];
    std::uint32_t* link = &slot.owner->first_;
    std::uint32_t previous = kNoSlot;
    while (*link != kNoSlot) {
        previous = *link;
        link = &slots_[previous].nextOfOwner;
    }
    *link = index;
    slot.previousOfOwner = previous;
    slot.nextOfOwner = kNoSlot;
}

void RoutineScheduler::Retire(std::uint32_t index) {
    Slot& slot = slots_[index];
    assert(IsRunningIn(index));
    ++runs_[index];
    --running_;
    scaledWaits_.Remove(index);
    unscaledWaits_.Remove(index);
    const std::uint32_t previous = slot.previousOfOwner;
    const std::uint32_t next = slot.nextOfOwner;
    (previous == kNoSlot ? slot.owner->first_ : slots_[previous].nextOfOwner) = next;
    if (next != kNoSlot) {
        slots_[next].previousOfOwner = previous;
    }
    slot.previousOfOwner = kNoSlot;
    slot.nextOfOwner = kNoSlot;
}

void RoutineScheduler::ResumeReady() {
    const std::int64_t frame = clock_.FrameCount();
    JoinPolled();
    CollectDue(frame);
    // Both lists are in start order: resume in the order of the two merged.
    // Waits begun from here on join the next phase.
    std::size_t next = 0;
    for (const Entry& polled : polled_) {
        for (; next < due_.size() && due_[next].order < polled.order; ++next) {
            if (IsCurrent(due_[next])) {
                Step(due_[next].slot);
            }
        }
        ResumePolled(polled, frame);
    }
    for (; next < due_.size(); ++next) {
        if (IsCurrent(due_[next])) {
            Step(due_[next].slot);
        }
    }
    polled_.swap(merged_);
}

void RoutineScheduler::JoinPolled() {
    std::sort(joining_.begin(), joining_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    merged_.clear();
    std::merge(polled_.begin(), polled_.end(), joining_.begin(), joining_.end(), std::back_inserter(merged_),
               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    joining_.clear();
    polled_.swap(merged_);
    merged_.clear(); // from here on: the polled routines kept for the next phase
}

void RoutineScheduler::CollectDue(std::int64_t frame) {
    dueSlots_.clear();
    scaledWaits_.PopDue(clock_.GameTime(), dueSlots_);
    unscaledWaits_.PopDue(clock_.UnscaledTime(), dueSlots_);
    due_.clear();
    for (const std::uint32_t index : dueSlots_) {
        const RoutineWait& wait = slots_[index].coroutine.promise().wait;
        if (wait.frame >= frame) {
            // A wait of no time begun in this frame ends in the next one.
            (wait.kind == RoutineWait::Kind::ScaledSeconds ? scaledWaits_ : unscaledWaits_).Push(index, wait.until);
        } else {
            due_.push_back(EntryOf(index));
        }
    }
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void RoutineScheduler::ResumePolled(const Entry& entry, std::int64_t frame) {
    if (!IsCurrent(entry)) {
        return; // stopped; possibly its slot reused by a routine that joins later
    }
    // Checked now, not when the phase began: a routine resumed earlier in
    // the phase may have met the condition.
    const RoutineWait& wait = slots_[entry.slot].coroutine.promise().wait;
    if (wait.frame >= frame || !IsWaitOver(wait)) {
        merged_.push_back(entry);
        return;
    }
    Step(entry.slot);
}

RoutineScheduler::Entry RoutineScheduler::EntryOf(std::uint32_t index) const {
    return {slots_[index].order, index, runs_[index]};
}

bool RoutineScheduler::IsCurrent(const Entry& entry) const {
    return runs_[entry.slot] == entry.run;
}

double RoutineScheduler::SecondsUntilSoonestWait() const {
    double seconds = std::numeric_limits<double>::infinity();
    if (!unscaledWaits_.Empty()) {
        seconds = unscaledWaits_.SoonestEnd() - clock_.UnscaledTime();
    }
    if (!scaledWaits_.Empty() && clock_.TimeScale() > 0.0f) {
        seconds = std::min(seconds, (scaledWaits_.SoonestEnd() - clock_.GameTime()) / clock_.TimeScale());
    }
    return std::max(seconds, 0.0);
}

int RoutineScheduler::RunningCount() const {
    return running_;
}

void RoutineScheduler::FileWait(std::uint32_t index) {
    // The step suspended right after its wait began: nothing ran in between.
    const RoutineWait& wait = slots_[index].coroutine.promise().wait;
    assert(wait.frame == clock_.FrameCount() && "a routine suspended without beginning a wait");
    switch (wait.kind) {
    case RoutineWait::Kind::ScaledSeconds:
        scaledWaits_.Push(index, wait.until);
        break;
    case RoutineWait::Kind::UnscaledSeconds:
        unscaledWaits_.Push(index, wait.until);
        break;
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::Condition:
        joining_.push_back(EntryOf(index));
        break;
    }
}

bool RoutineScheduler::IsWaitOver(const RoutineWait& wait) const {
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::ScaledSeconds:
        return clock_.GameTime() >= wait.until;
    case RoutineWait::Kind::UnscaledSeconds:
        return clock_.UnscaledTime() >= wait.until;
    case RoutineWait::Kind::Condition:
        return wait.isMet(wait.condition);
    }
    return true;
}

void RoutineScheduler::Step(std::uint32_t index) {
    executing_.push_back(index);
    // The slot vector may grow while the step runs (it can start routines),
    // so look the slot up again afterwards. (Not const: the browser's
    // libc++ resumes and destroys only through a non-const handle.)
    Routine::Handle coroutine = slots_[index].coroutine;
    coroutine.resume();
    executing_.pop_back();

    if (slots_[index].stopRequested || coroutine.done()) {
        Finish(index); // stopped within its own step, or at its end: no wait to file
    } else {
        FileWait(index);
    }
}

void RoutineScheduler::Finish(std::uint32_t index) {
    if (IsRunningIn(index)) {
        Retire(index);
    }
    Slot& slot = slots_[index];
    Routine::Handle coroutine =
        slot.coroutine; // not const: the browser's libc++ destroys only through a non-const handle
    slot.coroutine = nullptr;
    slot.owner = nullptr;
    slot.stopRequested = false;
    freeSlots_.push_back(index);
    // Destroying the frame runs the routine's destructors, which may stop or
    // start other routines: the slot is already free by then.
    coroutine.destroy();
}

bool RoutineScheduler::IsExecuting(std::uint32_t slot) const {
    return std::find(executing_.begin(), executing_.end(), slot) != executing_.end();
}

} // namespace Engine
