#pragma once

#include <functional>
#include <thread>

namespace Testing {

/// Runs `work` on a thread of its own and waits for it, as an SDK or a
/// service that calls back from its worker thread.
inline void OnOtherThread(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

} // namespace Testing
