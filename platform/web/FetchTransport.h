#pragma once

#include "platform/http/LifetimeToken.h"
#include "platform/http/Transport.h"

#include <map>

namespace Engine {
class MainThreadQueue;
}

namespace Engine::Web {

/// The browser's transport: the page's fetch (js/fetch.js), with the rules
/// of every transport. The browser checks certificates; the page judges the
/// scheme with the very URL parser fetch connects with. Answers are posted
/// to the World's main-thread queue, so they run at the start of a frame.
class FetchTransport final : public Services::Http::Transport {
public:
    /// `mainThread` must outlive this transport.
    explicit FetchTransport(Engine::MainThreadQueue& mainThread);
    /// Ends the requests in flight; their completions never run.
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Send(Services::Http::Request request, Completion done) override;

    /// The page's answer to request `id` (called by js/fetch.js).
    void Answered(unsigned id, Services::Http::Response response);

private:
    Engine::MainThreadQueue& mainThread_;
    std::map<unsigned, Completion> waiting_;
    unsigned nextId_ = 0;
    Services::Http::LifetimeToken lifetime_;
};

} // namespace Engine::Web
