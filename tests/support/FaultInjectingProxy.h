#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A front on 127.0.0.1 for a loopback server, at a port of its own: each
/// request is passed through to the server behind, unless the proxy was
/// told to break the next ones. It breaks them the ways a network and a
/// service break, some of which no HTTP server library does on purpose: a
/// connection refused, an answer cut by a reset, a stall, a body of 10 MB
/// or without end, any status and body. One request per connection: the
/// servers behind close after each answer, and so does the proxy.
class FaultInjectingProxy {
public:
    enum class Kind {
        /// `status` and `body` as the answer, whole.
        Answer,
        /// The head (status 200, a length twice the body's) and half of
        /// `body`, then a TCP reset.
        ResetMidBody,
        /// The head and half of `body`, then nothing, until the client
        /// gives up (its timeout).
        StallMidBody,
        /// A 10 MB body, its length given in the head.
        HugeBody,
        /// A body without a length that never ends.
        EndlessBody,
    };
    struct Fault {
        Kind kind = Kind::Answer;
        int status = 500;
        std::string body;
    };
    static Fault Answering(int status, std::string body) { return {Kind::Answer, status, std::move(body)}; }
    /// A success broken the `kind` way (`body` for the kinds that send half of one).
    static Fault Breaking(Kind kind, std::string body = {}) { return {kind, 200, std::move(body)}; }

    /// In front of the server listening on 127.0.0.1 at `upstreamPort`.
    explicit FaultInjectingProxy(int upstreamPort);
    /// Cuts every connection still open.
    ~FaultInjectingProxy();
    FaultInjectingProxy(const FaultInjectingProxy&) = delete;
    FaultInjectingProxy& operator=(const FaultInjectingProxy&) = delete;

    /// "http://127.0.0.1:PORT", no trailing slash.
    std::string Url() const;

    /// The next `count` requests meet `fault` (after any told before), then
    /// the server behind answers again.
    void BreakNext(int count, Fault fault);
    /// Connections are refused from now on (the port stays this proxy's),
    /// until Reopen.
    void Refuse();
    void Reopen();

private:
    /// Asks the accepting thread to open or close the port and waits until it has.
    void SetOpen(bool open);
    void AcceptLoop();
    void ApplyWantedState();
    void Serve(int client);
    bool NextFault(Fault& fault);

    int upstreamPort_;
    int port_ = 0;
    int listener_ = -1;
    /// Holds the port while connections are refused.
    int reserve_ = -1;
    int wake_[2] = {-1, -1};

    mutable std::mutex mutex_;
    std::condition_variable applied_;
    bool wantOpen_ = true;
    bool open_ = true;
    bool stopping_ = false;
    std::deque<Fault> faults_;
    std::set<int> connections_;
    std::vector<std::thread> servers_;
    std::thread acceptor_;
};

} // namespace Testing
