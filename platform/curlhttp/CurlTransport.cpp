/*
 * Sends HTTP requests through libcurl's multi interface on one background thread and hands the
 * answers back through the main-thread queue. The first Send makes the worker; each request is
 * queued under a mutex, and the worker takes the queue, checks the addresses, sets up curl handles
 * and drives the running transfers together. A finished, refused or failed transfer ends in
 * Deliver, which posts its completion and then lowers the count that WaitUntilIdle watches. A
 * Transfer owns its curl handles and must stay at one address while curl holds pointers into it.
 */
#include "platform/curlhttp/CurlTransport.h"

#include "platform/engine/MainThreadQueue.h"
#include "platform/http/Addresses.h"

#include <cassert>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Services::Http {
namespace {

// The services answer with a few kilobytes; more than this is not an answer
// of theirs, and is not held in memory.
constexpr std::size_t kLongestAnswer = 1024 * 1024;

/// curl wants its global set-up once per process, before any handle.
void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A code not listed counts as Broken. CURLE_WRITE_ERROR can stand for TooLong because CollectBody,
// the write callback, takes less than it was given just when the body would grow past the limit.
Failure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Failure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Failure::Tls;
    case CURLE_WRITE_ERROR:
        return Failure::TooLong;
    default:
        return Failure::Broken;
    }
}

/// One transfer: the request, where its answer collects, and curl's handles.
struct Transfer {
    Request request;
    Transport::Completion done;
    Response response;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    curl_slist* headers = nullptr;

    // A transfer that never started still has null handles, which these calls accept. A started
    // one must be out of the multi handle before it is destroyed.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        curl_url_cleanup(url);
    }
};

// curl calls this for each piece of the body, on the worker thread; returning a number other than
// size * count makes it abort. With 1,048,000 bytes held, a piece of 1,000 would make 1,049,000,
// over the limit of 1,048,576, and is refused; a body of exactly the limit still passes.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response.body;
    if (body.size() + size * count > kLongestAnswer) {
        return 0; // curl ends the transfer: CURLE_WRITE_ERROR
    }
    body.append(data, size * count);
    return size * count;
}

/// The address split by curl's parser, or empty when it is not one the
/// transports may reach.
CURLU* AllowedUrl(const std::string& text) {
    CURLU* url = curl_url();
    // Both start null so that they can be freed below whichever step of the parse failed.
    char* scheme = nullptr;
    char* host = nullptr;
    const bool parsed = curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
                        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const bool allowed = parsed && IsAllowedDestination(scheme, host);
    curl_free(scheme);
    curl_free(host);
    if (!allowed) {
        curl_url_cleanup(url);
        return nullptr;
    }
    // The caller owns the handle and gives this same one to curl, so the address requested is the
    // one that was checked, not a second parse of the text.
    return url;
}

} // namespace

class CurlTransport::Worker {
public:
    Worker(Engine::MainThreadQueue& mainThread, Settings settings)
        : mainThread_(mainThread), settings_(std::move(settings)) {
        // Started in the body, when the other members are ready, since Run uses them at once.
        thread_ = std::thread([this] { Run(); });
    }

    // The thread is joined first; after that nothing else touches `running_` or `multi_`. Each
    // easy handle leaves the multi handle before its Transfer frees it, and the multi handle goes
    // last. Requests still waiting or running are dropped without their completion being called.
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        WakeUp();
        thread_.join();
        for (auto& transfer : running_) {
            curl_multi_remove_handle(multi_, transfer->easy);
        }
        running_.clear();
        if (multi_) {
            curl_multi_cleanup(multi_);
        }
    }

    void Queue(Request request, Completion done) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->done = std::move(done);
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(transfer));
            // Counted under the same lock as the push, so the worker cannot answer a request
            // before it is counted.
            ++unanswered_;
        }
        // Outside the block above, because WakeUp takes the same non-recursive mutex.
        WakeUp();
    }

    // False when the limit passes first. Idle means that the completions are posted to the
    // main-thread queue, not that they have run.
    bool WaitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [this] { return unanswered_ == 0; });
    }

private:
    /// The worker waits in curl's poll once curl is up, on `arrived_` before
    /// (or when curl could not be loaded).
    void WakeUp() {
        const std::lock_guard lock(mutex_);
        if (multi_) {
            curl_multi_wakeup(multi_);
        } else {
            arrived_.notify_one();
        }
    }

    void Run() {
        // Loading curl and the libraries it brings takes a moment: on this
        // thread, not on the one that sends.
        StartCurlOnce();
        CURLM* multi = curl_multi_init();
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock because WakeUp reads it from other threads; it does not change
            // again until the destructor, so this thread may read it without the lock.
            multi_ = multi;
        }
        if (!multi) {
            RefuseEverything();
            return;
        }
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> arrived;
            {
                const std::lock_guard lock(mutex_);
                if (stopping_) {
                    return;
                }
                // Takes the whole queue at once, so that curl's work below runs without the lock
                // and does not hold up Queue.
                arrived.swap(waiting_);
            }
            for (auto& transfer : arrived) {
                Start(std::move(transfer));
            }
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            CollectFinished();
            // Sleeps until a socket is ready, a wake-up comes or a second has passed. curl
            // remembers a wake-up sent before the poll begins, so a request queued since the swap
            // above is not left waiting.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    /// Without curl every request fails at once, and the game plays offline.
    void RefuseEverything() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> arrived;
            {
                std::unique_lock lock(mutex_);
                // The condition is checked before sleeping, so requests queued while curl was
                // still loading are found although their notification had no listener.
                arrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_) {
                    return;
                }
                arrived.swap(waiting_);
            }
            for (auto& transfer : arrived) {
                transfer->response.failure = Failure::Broken;
                transfer->response.problem = curl_easy_strerror(CURLE_FAILED_INIT);
                Deliver(*transfer);
            }
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        transfer->url = AllowedUrl(transfer->request.url);
        if (!transfer->url) {
            transfer->response.failure = Failure::NotAllowed;
            transfer->response.problem = "only https, or plain http to this machine, may be requested";
            Deliver(*transfer);
            return;
        }
        Configure(*transfer);
        curl_multi_add_handle(multi_, transfer->easy);
        // Moving the pointer into the list leaves the Transfer itself where it is, so the
        // addresses given to curl in Configure stay valid.
        running_.push_back(std::move(transfer));
    }

    void Configure(Transfer& transfer) {
        transfer.easy = curl_easy_init();
        CURL* easy = transfer.easy;
        const Request& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url);
        // CollectFinished gets from curl only the easy handle; this pointer leads it back to the
        // Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        // Keeps curl from using signals for its timeouts, which do not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect comes back as an ordinary answer with its 3xx status; followed, it would lead
        // to an address AllowedUrl has not checked.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Said out loud although it is curl's default: never relaxed.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings_.trustedAuthorities.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.trustedAuthorities.c_str());
        }
        // This machine is never reached through a proxy.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
        // curl reads 0 as no limit at all, hence the assertion in Send.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);

        switch (request.method) {
        case Method::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case Method::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        case Method::Put:
            // The body options below would make this a POST; the custom name replaces just the
            // verb.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case Method::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        }
        if (request.method == Method::Post || request.method == Method::Put) {
            // curl keeps this pointer and does not copy the body. The explicit size lets the body
            // hold zero bytes, where curl would otherwise stop measuring.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        for (const Header& header : request.headers) {
            // curl copies the text, so the temporary string may go; the list must live until the
            // transfer ends.
            transfer.headers = curl_slist_append(transfer.headers, (header.name + ": " + header.value).c_str());
        }
        // No "Expect: 100-continue" pause before a larger body.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            Response& response = finished->response;
            const CURLcode result = message->data.result;
            // OK means that an answer arrived, whatever its status: a 404 lands here too, with its
            // body kept.
            if (result == CURLE_OK) {
                // curl writes a long through this pointer, so the variable cannot be an int.
                long status = 0;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                response.status = static_cast<int>(status);
            } else {
                // curl's fixed text for the code: its error buffer may quote
                // the address, and with it a token.
                response.failure = FailureOf(result);
                response.problem = curl_easy_strerror(result);
                // Part of a body may have arrived before the failure; it is not passed on.
                response.body.clear();
            }
            // This invalidates `message`, so its result was copied above. Erasing from `running_`
            // destroys the Transfer and must stay last.
            curl_multi_remove_handle(multi_, message->easy_handle);
            Deliver(*finished);
            running_.remove_if([finished](const auto& transfer) { return transfer.get() == finished; });
        }
    }

    void Deliver(Transfer& transfer) {
        // Moves the completion and the response out, so a transfer is delivered once. Posting
        // comes before the count goes down: whoever WaitUntilIdle releases finds the completion
        // already queued.
        mainThread_.Post([done = std::move(transfer.done), response = std::move(transfer.response)]() mutable {
            done(std::move(response));
        });
        {
            const std::lock_guard lock(mutex_);
            --unanswered_;
        }
        idle_.notify_all();
    }

    Engine::MainThreadQueue& mainThread_;
    const Settings settings_;
    // Null until curl is up, and for good when it could not start; WakeUp chooses its way of
    // waking by it.
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::condition_variable arrived_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Transfer>> waiting_;
    /// Sent and not answered yet.
    std::size_t unanswered_ = 0;
    std::list<std::unique_ptr<Transfer>> running_; // the worker thread's alone
    std::thread thread_;
};

CurlTransport::CurlTransport(Engine::MainThreadQueue& mainThread, Settings settings)
    : mainThread_(mainThread), settings_(std::move(settings)) {}

// Defined here, where Worker is a complete type and can be deleted.
CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(Request request, Completion done) {
    assert(request.timeout.count() > 0 && "every request ends within its timeout");
    // Keeps two threads that send first at the same moment from each making a worker.
    const std::lock_guard lock(startMutex_);
    if (!worker_) {
        worker_ = std::make_unique<Worker>(mainThread_, settings_);
    }
    worker_->Queue(std::move(request), std::move(done));
}

bool CurlTransport::WaitUntilIdle(std::chrono::milliseconds limit) {
    const std::lock_guard lock(startMutex_);
    // Without a worker nothing was ever sent, which counts as idle.
    return !worker_ || worker_->WaitUntilIdle(limit);
}

} // namespace Services::Http
