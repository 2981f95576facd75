#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Work handed to the main thread from any thread. The frame loop runs it at
/// the start of the next frame, in the order it was posted.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    /// Called on the posting thread after each post, so that a frame loop
    /// waiting on a still screen wakes for the work; nothing to clear it.
    void SetWakeUp(std::function<void()> wakeUp);
    /// Wakes the frame loop with nothing posted: something it asks about
    /// outside the world changed (a signal asked the game to end).
    void Wake();
    /// Runs what was posted before this call; work posted meanwhile waits
    /// for the next frame.
    void RunPosted();
    bool Empty() const;
    /// How much work waits.
    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wakeUp_;
};

} // namespace Engine
