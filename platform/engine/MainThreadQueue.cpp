/*
 * Passes work from any thread to the one that calls RunPosted, in posting order, with the list and
 * the wake-up guarded by one mutex.
 */
#include "platform/engine/MainThreadQueue.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
    if (wakeUp_) {
        // Runs with the mutex held, so the wake-up must not call back into this queue.
        wakeUp_();
    }
}

void MainThreadQueue::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

void MainThreadQueue::Wake() {
    std::lock_guard lock(mutex_);
    if (wakeUp_) {
        wakeUp_();
    }
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        // Swapping out the batch lets items run unlocked, so one may Post without deadlock.
        work.swap(posted_);
    }
    for (auto& item : work) {
        item();
    }
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return posted_.empty();
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return posted_.size();
}

} // namespace Engine
