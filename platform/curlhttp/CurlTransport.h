#pragma once

#include "platform/http/Transport.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>

namespace Engine {
class MainThreadQueue;
}

namespace Services::Http {

/// The desktop's transport: libcurl, all transfers on one worker thread of
/// its own (curl's multi interface), completions posted to the World's
/// main-thread queue. The thread starts, and opens libcurl, at the first
/// request: a run that never reaches the cloud loads neither.
///
/// Addresses are split by curl's own parser and the very same parse is
/// what curl connects to, so the scheme rule cannot be talked around by an
/// address that two parsers read differently. Certificates are checked
/// against the system's authorities, or against `trustedAuthorities`
/// instead when given (a PEM file: a private authority); there is no way to
/// switch the check off.
class CurlTransport final : public Transport {
public:
    struct Settings {
        std::filesystem::path trustedAuthorities;
    };

    /// `mainThread` must outlive this transport.
    explicit CurlTransport(Engine::MainThreadQueue& mainThread, Settings settings = {});
    /// Abandons the transfers in flight; their completions never run.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Send(Request request, Completion done) override;

    /// Blocks until every request sent has been answered or has failed (its
    /// completion posted), or `limit` passed; whether it got there. For a
    /// game quitting right after a write, so that the write still lands.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    class Worker;
    Engine::MainThreadQueue& mainThread_;
    const Settings settings_;
    std::mutex startMutex_;
    std::unique_ptr<Worker> worker_;
};

} // namespace Services::Http
