#pragma once

#include "platform/services/LinkOpener.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// The system's browser, for the sign-in tests: each address it is asked
/// to open is fetched on a thread of its own, following redirects (to the
/// game's loopback listener in the end), as a browser would.
class TestBrowser final : public Services::LinkOpener {
public:
    struct Visit {
        std::string url;
        int status = 0;
        std::string page;
    };

    /// `follow`: false only records the addresses, opening nothing.
    explicit TestBrowser(bool follow = true) : follow_(follow) {}
    ~TestBrowser() override;

    void OpenUrl(const std::string& url) override;
    /// Fetches `url` now, on the calling thread, as the browser would.
    static Visit Fetch(const std::string& url);

    std::vector<std::string> Opened() const;
    std::vector<Visit> Visits() const;
    /// Every visit done (OpenUrl fetches in the background).
    void Settle();

private:
    bool follow_;
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
    std::vector<Visit> visits_;
    std::vector<std::thread> threads_;
};

} // namespace Testing
