#pragma once

#include "platform/services/PreferencesWriter.h"

#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// A disk whose first write holds until the test lets it go, as a slow
/// disk under a loaded machine does.
class HeldDisk {
public:
    Services::PreferencesWriter::Disk Disk() {
        return [this](const std::string& text) -> Services::Result<void> {
            if (first_) {
                first_ = false;
                entered_.set_value();
                released_.wait();
            }
            const std::lock_guard lock(mutex_);
            written_.push_back(text);
            return {};
        };
    }
    /// Returns once the first write is on the disk, held there.
    void WaitUntilHeld() { entered_.get_future().wait(); }
    void Release() { release_.set_value(); }
    std::vector<std::string> Written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

private:
    bool first_ = true;
    std::promise<void> entered_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
    std::mutex mutex_;
    std::vector<std::string> written_;
};

} // namespace Testing
