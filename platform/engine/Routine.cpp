/*
 * Holds the parts of a routine that need the clock, the log or the frame pool. Awaiting a wait
 * ends up in Begin, directly or through BeginCondition, which records in the promise what will end
 * the pause. The promise's clock must therefore be set before the first co_await.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineFramePool.h"

#include <cassert>
#include <exception>
#include <string>

namespace Engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        // Rethrows the current exception so the handlers can sort it by type; returning normally
        // then takes the coroutine to its final suspend.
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
    // Null after a move or Release, when the frame is no longer this object's to destroy.
    if (handle_) {
        handle_.destroy();
    }
}

namespace RoutineWaits {

void Begin(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds) {
    assert(promise.clock && "a routine awaited outside its scheduler");
    const Clock& clock = *promise.clock;
    RoutineWait& wait = promise.wait;
    wait.kind = kind;
    wait.frame = clock.FrameCount();
    wait.condition = nullptr;
    wait.isMet = nullptr;
    switch (kind) {
    case RoutineWait::Kind::ScaledSeconds:
        // At game time 12.0, a wait of 1.5 seconds ends at 13.5.
        wait.until = clock.GameTime() + seconds;
        break;
    case RoutineWait::Kind::UnscaledSeconds:
        wait.until = clock.UnscaledTime() + seconds;
        break;
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::Condition:
        wait.until = 0.0;
        break;
    }
}

void BeginCondition(Routine::promise_type& promise, const void* condition, bool (*isMet)(const void*)) {
    // Has to come first, since Begin clears both pointers set below.
    Begin(promise, RoutineWait::Kind::Condition, 0.0);
    promise.wait.condition = condition;
    promise.wait.isMet = isMet;
}

} // namespace RoutineWaits
} // namespace Engine
