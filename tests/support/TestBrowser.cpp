/*
 * Records the addresses it is given and, when following, fetches each on its own thread. mutex_
 * guards the three lists but is not held during a fetch, so a slow page blocks neither OpenUrl nor
 * the readers. Call Settle before Visits to see the results of earlier OpenUrl calls.
 */
#include "tests/support/TestBrowser.h"

#include <httplib.h>

namespace Testing {

TestBrowser::~TestBrowser() {
    Settle();
}

void TestBrowser::OpenUrl(const std::string& url) {
    const std::lock_guard lock(mutex_);
    opened_.push_back(url);
    if (follow_) {
        threads_.emplace_back([this, url] {
            Visit visit = Fetch(url);
            const std::lock_guard visitLock(mutex_);
            visits_.push_back(std::move(visit));
        });
    }
}

TestBrowser::Visit TestBrowser::Fetch(const std::string& url) {
    // "http://127.0.0.1:PORT/path?query"
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t pathStart = url.find('/', hostStart);
    httplib::Client client(url.substr(0, pathStart));
    client.set_follow_location(true);
    client.set_read_timeout(std::chrono::seconds(30));
    const auto result = client.Get(pathStart == std::string::npos ? "/" : url.substr(pathStart));
    // A request that got no response is kept as status 0 with an empty page.
    return {url, result ? result->status : 0, result ? result->body : std::string()};
}

std::vector<std::string> TestBrowser::Opened() const {
    const std::lock_guard lock(mutex_);
    return opened_;
}

std::vector<TestBrowser::Visit> TestBrowser::Visits() const {
    const std::lock_guard lock(mutex_);
    return visits_;
}

void TestBrowser::Settle() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        // Taken out under the lock but joined without it: a visit needs mutex_ to store its
        // result, so joining while holding it would deadlock.
        threads.swap(threads_);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

} // namespace Testing
