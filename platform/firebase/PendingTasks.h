#pragma once

#include <functional>
#include <vector>

namespace Services::Firebase {

/// The tasks a backend has handed out and not completed yet, so that a
/// backend shutting down can cancel them instead of leaving them running
/// for good: those still running end canceled when this is destroyed.
class PendingTasks {
public:
    PendingTasks() = default;
    ~PendingTasks() {
        // A continuation of a cancelled task may start more work on the
        // backend (its other parts are still alive): that is cancelled too.
        while (!entries_.empty()) {
            std::vector<Entry> entries;
            entries.swap(entries_);
            for (Entry& entry : entries) {
                entry.cancel();
            }
        }
    }
    PendingTasks(const PendingTasks&) = delete;
    PendingTasks& operator=(const PendingTasks&) = delete;

    /// Keeps `source` (a TaskCompletionSource) until its task completes.
    template <class Source>
    Source Track(Source source) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.completed(); });
        entries_.push_back(
            {[task = source.GetTask()] { return task.IsCompleted(); }, [source]() mutable { source.SetCanceled(); }});
        return source;
    }

private:
    struct Entry {
        std::function<bool()> completed;
        std::function<void()> cancel;
    };
    std::vector<Entry> entries_;
};

} // namespace Services::Firebase
