#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Clock.h"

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
        Slot& slot = slots_[handle.slot_];
        slot.stopRequested = true;
        slot.running = false;
        --running_;
        return;
    }
    Finish(handle.slot_);
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.running && slot.owner == &owner) {
            Stop(RoutineHandle(this, index, slot.generation));
        }
    }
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

int RoutineScheduler::RunningCount() const { return running_; }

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
    // so look the slot up again afterwards. (Not const: the browser's
    // libc++ resumes and destroys only through a non-const handle.)
    Routine::Handle coroutine = slots_[index].coroutine;
    coroutine.resume();
    executing_.pop_back();

    Slot& slot = slots_[index];
    if (slot.stopRequested || coroutine.done()) {
        if (slot.running) {
            slot.running = false;
            --running_;
        }
        Finish(index);
    }
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.running) {
        slot.running = false;
        --running_;
    }
    Routine::Handle coroutine = slot.coroutine;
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
