/*
 * Connects a coroutine to its surroundings: frames come from the pool, escaped exceptions end in
 * the log, and waits go to the scheduler held in the promise. That pointer must be set before the
 * first wait begins.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Log.h"
#include "platform/engine/RoutineFramePool.h"
#include "platform/engine/RoutineScheduler.h"

#include <cassert>
#include <exception>
#include <string>

namespace Engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        // Rethrowing is how the current exception gets a type here, since this hook receives no
        // argument.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine failed: ") + error.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineFramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFramePool::Release(frame, size);
}

Routine::~Routine() {
    // Empty after a move or after Release, when the frame belongs to someone else.
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    return scheduler_ && scheduler_->IsRunning(*this);
}

namespace RoutineWaits {

void Begin(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds) {
    assert(promise.scheduler && "a routine awaited outside its scheduler");
    promise.scheduler->BeginWait(promise, kind, seconds);
}

void BeginCondition(Routine::promise_type& promise, const void* condition, bool (*isMet)(const void*)) {
    Begin(promise, RoutineWait::Kind::Condition, 0.0);
    // Points at the WaitUntil object inside the suspended frame, so it is good only until the
    // routine resumes or its frame is destroyed.
    promise.wait.condition = condition;
    promise.wait.isMet = isMet;
}

} // namespace RoutineWaits
} // namespace Engine
