#pragma once

#include "platform/engine/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace Testing {

/// Runs what other threads posted to `queue`, as the frame loop would,
/// until `done()` holds or a generous minute has passed (a loaded machine
/// is slow, never that slow). Returns whether `done()` held.
template <class Done>
bool PumpUntil(Engine::MainThreadQueue& queue, Done&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        queue.RunPosted();
    }
    return true;
}

} // namespace Testing
