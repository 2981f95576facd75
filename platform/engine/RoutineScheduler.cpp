#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"

#include <algorithm>
#include <cassert>

namespace Engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
    constexpr std::size_t kExpectedRoutines = 256;
    slots_.reserve(kExpectedRoutines);
    freeSlots_.reserve(kExpectedRoutines);
    resumeOrder_.reserve(kExpectedRoutines);
    executing_.reserve(16);
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots_) {
        if (slot.coroutine) {
            slot.coroutine.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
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
    }
    Slot& slot = slots_[index];
    slot.coroutine = coroutine;
    slot.owner = &owner;
    slot.order = nextOrder_++;
    slot.running = true;
    slot.stopRequested = false;
    coroutine.promise().scheduler = this;
    ++running_;
    Chain(index);

    const RoutineHandle handle(this, index, slot.generation);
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

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    // Each stop takes the routine off the chain; one started meanwhile by a
    // routine's destructors joins it and is stopped too.
    while (owner.firstRoutine_ != kNoSlot) {
        const std::uint32_t index = owner.firstRoutine_;
        Stop(RoutineHandle(this, index, slots_[index].generation));
    }
}

void RoutineScheduler::Chain(std::uint32_t index) {
    Slot& slot = slots_[index];
    std::uint32_t* link = &slot.owner->firstRoutine_;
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
    assert(slot.running);
    slot.running = false;
    --running_;
    const std::uint32_t previous = slot.previousOfOwner;
    const std::uint32_t next = slot.nextOfOwner;
    (previous == kNoSlot ? slot.owner->firstRoutine_ : slots_[previous].nextOfOwner) = next;
    if (next != kNoSlot) {
        slots_[next].previousOfOwner = previous;
    }
    slot.previousOfOwner = kNoSlot;
    slot.nextOfOwner = kNoSlot;
}

void RoutineScheduler::ResumeReady() {
    resumeOrder_.clear();
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].running) {
            resumeOrder_.push_back(index);
        }
    }
    std::sort(resumeOrder_.begin(), resumeOrder_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return slots_[a].order < slots_[b].order; });

    for (std::size_t i = 0; i < resumeOrder_.size(); ++i) {
        const std::uint32_t index = resumeOrder_[i];
        Slot& slot = slots_[index];
        // A routine stopped earlier in this phase may have freed its slot
        // for a new one, which must wait for the next frame.
        if (!slot.running || slot.coroutine.promise().wait.frame >= clock_.FrameCount()) {
            continue;
        }
        if (IsWaitOver(slot.coroutine.promise().wait)) {
            Step(index);
        }
    }
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    return handle.scheduler_ == this && handle.slot_ < slots_.size() &&
           slots_[handle.slot_].generation == handle.generation_ && slots_[handle.slot_].running;
}

int RoutineScheduler::RunningCount() const {
    return running_;
}

void RoutineScheduler::BeginWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds) const {
    wait.kind = kind;
    wait.frame = clock_.FrameCount();
    wait.condition = nullptr;
    wait.isMet = nullptr;
    switch (kind) {
    case RoutineWait::Kind::ScaledSeconds:
        wait.until = clock_.GameTime() + seconds;
        break;
    case RoutineWait::Kind::UnscaledSeconds:
        wait.until = clock_.UnscaledTime() + seconds;
        break;
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::Condition:
        wait.until = 0.0;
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
    // so look the slot up again afterwards.
    const Routine::Handle coroutine = slots_[index].coroutine;
    coroutine.resume();
    executing_.pop_back();

    if (slots_[index].stopRequested || coroutine.done()) {
        Finish(index);
    }
}

void RoutineScheduler::Finish(std::uint32_t index) {
    if (slots_[index].running) {
        Retire(index);
    }
    Slot& slot = slots_[index];
    const Routine::Handle coroutine = slot.coroutine;
    slot.coroutine = nullptr;
    slot.owner = nullptr;
    slot.stopRequested = false;
    ++slot.generation;
    freeSlots_.push_back(index);
    // Destroying the frame runs the routine's destructors, which may stop or
    // start other routines: the slot is already free by then.
    coroutine.destroy();
}

bool RoutineScheduler::IsExecuting(std::uint32_t slot) const {
    return std::find(executing_.begin(), executing_.end(), slot) != executing_.end();
}

} // namespace Engine
