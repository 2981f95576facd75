/*
 * Relays loopback TCP connections to an upstream port, or spoils them with queued faults. One
 * acceptor thread does all the switching between listening and refusing: SetOpen records the wish,
 * wakes it through a pipe and waits until it is done. Each accepted connection gets a thread in
 * Serve, which takes at most one fault for Inject or else relays bytes. mutex_ guards the wanted
 * and applied state, the faults and the set of open sockets, which the destructor shuts down to
 * unblock those threads before joining them.
 */
#include "tests/support/FaultInjectingProxy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace Testing {
namespace {

// 160 chunks of kChunk bytes.
constexpr std::size_t kHugeBody = 10 * 1024 * 1024;
constexpr std::size_t kChunk = 64 * 1024;

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

/// A socket bound to the port (0: one the system picks) that a second
/// socket may bind too: the port is never free while the proxy switches
/// between listening and refusing.
int BindShared(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Both sockets that share a port need this option, set before their bind.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
    const sockaddr_in address = LoopbackAddress(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        throw std::runtime_error("the proxy could not bind its loopback port");
    }
    return fd;
}

// After a bind to port 0 this is how the chosen port becomes known.
int PortOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
// connection into a false result; without it SIGPIPE would end the whole process.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// False for an orderly close as well as for an error: callers treat both as the end of the
// connection.
bool ReadSome(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t read = ::recv(fd, buffer, sizeof(buffer), 0);
    if (read <= 0) {
        return false;
    }
    into.append(buffer, static_cast<std::size_t>(read));
    return true;
}

// Taken by value because it is lowercased in place; header names may come in any case. The line
// break in the searched name ties it to the start of a line, so "x-content-length:" does not
// match. Without the header the body counts as empty.
std::size_t ContentLength(std::string head) {
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string name = "\r\ncontent-length:";
    const std::size_t at = head.find(name);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
}

/// Reads the whole request, head and body, so that an answer never meets a
/// client still sending.
bool ReadRequest(int client) {
    std::string received;
    std::size_t headEnd = 0;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadSome(client, received)) {
            return false;
        }
    }
    // The 4 is the blank line that ends the head: a head of 100 bytes and a body of 20 make 124
    // bytes to wait for.
    const std::size_t end = headEnd + 4 + ContentLength(received.substr(0, headEnd));
    while (received.size() < end) {
        if (!ReadSome(client, received)) {
            return false;
        }
    }
    return true;
}

/// An answer's head; without a length, the body ends when the connection does.
std::string Head(int status, std::optional<std::size_t> length) {
    std::string head =
        "HTTP/1.1 " + std::to_string(status) + " Injected\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (length) {
        head += "Content-Length: " + std::to_string(*length) + "\r\n";
    }
    return head + "\r\n";
}

/// Writes `total` bytes (or without end), a chunk at a time, until the
/// client stops taking them.
void Flood(int client, std::optional<std::size_t> total) {
    const std::string chunk(kChunk, 'x');
    for (std::size_t sent = 0; !total || sent < *total; sent += chunk.size()) {
        // The last chunk is cut to what remains: a total of 100 KiB goes out as 65536 and then
        // 36864 bytes. Without a total only a failed write ends the loop.
        if (!WriteAll(client, std::string_view(chunk).substr(0, total ? std::min(kChunk, *total - sent) : kChunk))) {
            return;
        }
    }
}

// Ends when the client closes, or when the proxy's destructor shuts the socket down.
void AwaitClose(int client) {
    std::string ignored;
    while (ReadSome(client, ignored)) {
        ignored.clear();
    }
}

// Lingering for zero seconds makes the later close send a reset in place of an orderly end.
void ResetOnClose(int fd) {
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
}

void Inject(int client, const FaultInjectingProxy::Fault& fault) {
    using Kind = FaultInjectingProxy::Kind;
    if (!ReadRequest(client)) {
        return;
    }
    const std::string_view half = std::string_view(fault.body).substr(0, fault.body.size() / 2);
    switch (fault.kind) {
    case Kind::Answer:
        WriteAll(client, Head(fault.status, fault.body.size()) + fault.body);
        return;
    case Kind::ResetMidBody:
        // The head promises more than will come: for a body of 40 bytes it announces 80 and 20 are
        // sent.
        WriteAll(client, Head(200, fault.body.size() * 2) + std::string(half));
        ResetOnClose(client);
        return;
    case Kind::StallMidBody:
        WriteAll(client, Head(200, fault.body.size() * 2) + std::string(half));
        // Keeps the connection open but silent, so the client has to give up by itself.
        AwaitClose(client);
        return;
    case Kind::HugeBody:
        WriteAll(client, Head(200, kHugeBody));
        Flood(client, kHugeBody);
        return;
    case Kind::EndlessBody:
        WriteAll(client, Head(200, std::nullopt));
        Flood(client, std::nullopt);
        return;
    }
}

/// Copies bytes both ways until either side closes.
void Relay(int client, int upstream) {
    pollfd ends[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    for (;;) {
        if (::poll(ends, 2, -1) < 0) {
            return;
        }
        for (int side = 0; side < 2; ++side) {
            // A hang-up or an error also sets revents, though only POLLIN was asked for; the read
            // below then fails and ends the relay.
            if (ends[side].revents == 0) {
                continue;
            }
            std::string bytes;
            if (!ReadSome(ends[side].fd, bytes) || !WriteAll(ends[1 - side].fd, bytes)) {
                return;
            }
        }
    }
}

} // namespace

FaultInjectingProxy::FaultInjectingProxy(int upstreamPort) : upstreamPort_(upstreamPort) {
    listener_ = BindShared(0);
    // Read back once and kept, so Url() stays the same through every Refuse and Reopen.
    port_ = PortOf(listener_);
    ::listen(listener_, SOMAXCONN);
    if (::pipe2(wake_, O_CLOEXEC) != 0) {
        throw std::runtime_error("the proxy has no pipe to wake itself with");
    }
    // Started last, because the loop uses the listener and the pipe straight away.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

FaultInjectingProxy::~FaultInjectingProxy() {
    {
        // AcceptLoop checks stopping_ under this same lock before it registers a client, so a
        // client is either in the set and shut down here, or closed by the loop itself.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Shut down and not closed: this wakes a thread blocked on the socket, while closing the
        // descriptor stays with Serve.
        for (const int connection : connections_) {
            ::shutdown(connection, SHUT_RDWR);
        }
        ::write(wake_[1], "x", 1);
    }
    // The acceptor goes first because it adds to servers_; after this join the vector no longer
    // changes.
    acceptor_.join();
    for (std::thread& server : servers_) {
        server.join();
    }
    for (const int fd : {listener_, reserve_, wake_[0], wake_[1]}) {
        // After a switch, one of listener_ and reserve_ is -1.
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::string FaultInjectingProxy::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

// A fault is spent per connection, not per request: several requests over one relayed connection
// use up none.
void FaultInjectingProxy::BreakNext(int count, Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_.insert(faults_.end(), static_cast<std::size_t>(count), fault);
}

void FaultInjectingProxy::Refuse() {
    SetOpen(false);
}

void FaultInjectingProxy::Reopen() {
    SetOpen(true);
}

void FaultInjectingProxy::SetOpen(bool open) {
    std::unique_lock lock(mutex_);
    wantOpen_ = open;
    ::write(wake_[1], "x", 1);
    // The wait releases the mutex, which the acceptor needs to apply the change. On return the
    // port already behaves as asked.
    applied_.wait(lock, [this] { return open_ == wantOpen_; });
}

void FaultInjectingProxy::AcceptLoop() {
    for (;;) {
        int listener = -1;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) {
                return;
            }
            ApplyWantedState();
            // Copied so that poll can block without the lock; only this thread changes listener_
            // while the loop runs.
            listener = listener_;
        }
        applied_.notify_all();
        // While refusing there is no listener, and only the wake pipe is watched.
        pollfd ready[2] = {{wake_[0], POLLIN, 0}, {listener, POLLIN, 0}};
        ::poll(ready, listener >= 0 ? 2 : 1, -1);
        if (ready[0].revents != 0) {
            char drained[16];
            ::read(wake_[0], drained, sizeof(drained));
            // Back to the top before any accept, so that a stop or a switch comes first. Several
            // wake-ups drained together need just one round, since the state is read afresh there.
            continue;
        }
        const int client =
            listener >= 0 && ready[1].revents != 0 ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        if (client < 0) {
            continue;
        }
        const std::lock_guard lock(mutex_);
        // The destructor may have run its shutdown loop since the check at the top, and would have
        // missed this client.
        if (stopping_) {
            ::close(client);
            return;
        }
        connections_.insert(client);
        servers_.emplace_back([this, client] { Serve(client); });
    }
}

// Called with mutex_ held.
void FaultInjectingProxy::ApplyWantedState() {
    if (!wantOpen_ && open_) {
        // Bound before the listener closes, so the port is held throughout. This socket does not
        // listen, which is why connections are refused.
        reserve_ = BindShared(port_);
        ::close(listener_);
        listener_ = -1;
    } else if (wantOpen_ && !open_) {
        ::listen(reserve_, SOMAXCONN);
        // The reserve itself becomes the listener; setting it to -1 keeps the destructor from
        // closing one descriptor twice.
        listener_ = std::exchange(reserve_, -1);
    }
    open_ = wantOpen_;
}

void FaultInjectingProxy::Serve(int client) {
    Fault fault;
    if (NextFault(fault)) {
        Inject(client, fault);
    } else {
        const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = LoopbackAddress(upstreamPort_);
        bool connected = false;
        {
            const std::lock_guard lock(mutex_);
            // Registered before connecting, so that the destructor can find it and end a relay in
            // progress.
            connections_.insert(upstream);
            connected = !stopping_;
        }
        // If the upstream cannot be reached, the client is closed without an answer.
        if (connected && ::connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            Relay(client, upstream);
        }
        // Erased and closed under one lock: otherwise the destructor could shut down a descriptor
        // number the system had already given to another socket. The lock ends with this branch,
        // before the one below is taken; the mutex is not recursive.
        const std::lock_guard lock(mutex_);
        connections_.erase(upstream);
        ::close(upstream);
    }
    const std::lock_guard lock(mutex_);
    connections_.erase(client);
    ::close(client);
}

bool FaultInjectingProxy::NextFault(Fault& fault) {
    // Connections are served on several threads, so the check and the removal share one lock and
    // no fault is handed out twice.
    const std::lock_guard lock(mutex_);
    if (faults_.empty()) {
        return false;
    }
    fault = faults_.front();
    faults_.pop_front();
    return true;
}

} // namespace Testing
