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
    /// Runs what was posted before this call; work posted meanwhile waits
    /// for the next frame.
    void RunPosted();
    bool Empty() const;
    /// How much work waits.
    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace Engine
