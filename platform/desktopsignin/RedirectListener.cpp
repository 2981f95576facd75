#include "platform/desktopsignin/RedirectListener.h"

#include "platform/desktopsignin/RedirectRequest.h"
#include "platform/engine/MainThreadQueue.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cassert>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Services::DesktopSignIn {
namespace {

using Clock = std::chrono::steady_clock;

// A browser's request line and headers fit well in this; more is not a
// browser coming back from a sign-in.
constexpr std::size_t kLongestRequest = 16 * 1024;
// Connections the system queues before they are taken in: more than are
// held, so that a burst is dropped by the listener, oldest first, rather
// than left to wait for a retry.
constexpr int kQueuedConnections = 64;

/// One connection and what it sent so far. Every socket here is
/// non-blocking: nothing a client does can hold the listener's thread.
class Client {
public:
    explicit Client(int socket) : socket_(socket) {}
    ~Client() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    Client(Client&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), request_(std::move(other.request_)), deadline_(other.deadline_) {}
    Client& operator=(Client&& other) noexcept {
        std::swap(socket_, other.socket_);
        request_.swap(other.request_);
        deadline_ = other.deadline_;
        return *this;
    }

    int Socket() const { return socket_; }
    /// Counted from the first byte: a connection opened ahead and left idle has none.
    const std::optional<Clock::time_point>& Deadline() const { return deadline_; }

    enum class Progress { Waiting, Done };
    /// Reads what came; once the request is whole, too long or the client
    /// gone, it is answered (when there is someone to answer) and done, with
    /// the redirect it brought, if any.
    Progress Read(const std::string& expectedState, std::chrono::milliseconds requestDeadline,
                  std::optional<Redirect>& taken) {
        std::array<char, 2048> buffer{};
        for (;;) {
            const ssize_t received = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (received < 0 && errno == EINTR) {
                continue;
            }
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return Progress::Waiting;
            }
            if (received <= 0) {
                return Progress::Done; // gone, or broken
            }
            if (request_.empty()) {
                deadline_ = Clock::now() + requestDeadline;
            }
            const std::size_t searchFrom = request_.size() < 3 ? 0 : request_.size() - 3;
            request_.append(buffer.data(), static_cast<std::size_t>(received));
            if (request_.size() > kLongestRequest) {
                Refuse(expectedState);
                return Progress::Done;
            }
            if (request_.find("\r\n\r\n", searchFrom) != std::string::npos) {
                RedirectAnswer answer = ReadRedirect(request_, expectedState);
                Reply(answer);
                taken = std::move(answer.redirect);
                return Progress::Done;
            }
        }
    }

    /// A request too long or too slow: answered as one that is no request.
    void Refuse(const std::string& expectedState) { Reply(ReadRedirect({}, expectedState)); }

private:
    /// As much as the socket takes at once (a page is far less than its
    /// buffer): a client that reads nothing gets nothing more.
    void Reply(const RedirectAnswer& answer) {
        const std::string page(answer.page);
        const std::string response =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + answer.reason +
            "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
            "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
            "Connection: close\r\n\r\n" +
            page;
        std::size_t sent = 0;
        while (sent < response.size()) {
            const ssize_t written =
                ::send(socket_, response.data() + sent, response.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(written);
        }
    }

    int socket_;
    std::string request_;
    std::optional<Clock::time_point> deadline_;
};

/// Milliseconds from `now` to `until`, rounded up (a poll that wakes just
/// before a deadline would only go round again), within poll's range.
int MillisecondsUntil(Clock::time_point until, Clock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

} // namespace

RedirectListener::RedirectListener(std::chrono::milliseconds requestDeadline) : requestDeadline_(requestDeadline) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(socket_, kQueuedConnections) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(stopPipe_, O_CLOEXEC) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
}

RedirectListener::~RedirectListener() {
    if (stopPipe_[1] >= 0) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], &stop, 1);
    }
    if (thread_.joinable()) {
        thread_.join(); // at once: the thread waits only in poll, which the stop wakes
    }
    for (const int descriptor : {socket_, stopPipe_[0], stopPipe_[1]}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

std::string RedirectListener::RedirectUri() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void RedirectListener::Wait(std::string expectedState, std::chrono::milliseconds wait,
                            Engine::MainThreadQueue& mainThread, std::function<void(Redirect)> done) {
    assert(!expectedState.empty() && !thread_.joinable());
    const auto deadline = Clock::now() + wait;
    thread_ = std::thread(
        [this, expectedState = std::move(expectedState), deadline, &mainThread, done = std::move(done)]() mutable {
            std::optional<Redirect> redirect = Serve(expectedState, deadline);
            if (!redirect) {
                return;
            }
            mainThread.Post(
                [done = std::move(done), redirect = std::move(*redirect)]() mutable { done(std::move(redirect)); });
        });
}

std::optional<Redirect> RedirectListener::Serve(const std::string& expectedState, Clock::time_point deadline) {
    if (port_ == 0) {
        return Redirect{Redirect::Kind::Failed, {}, "no loopback port could be opened"};
    }
    std::vector<Client> clients;
    std::vector<pollfd> waits;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return Redirect{Redirect::Kind::TimedOut, {}, "nobody came back from the browser in time"};
        }
        Clock::time_point wake = deadline;
        for (auto client = clients.begin(); client != clients.end();) {
            if (client->Deadline() && *client->Deadline() <= now) {
                client->Refuse(expectedState);
                client = clients.erase(client);
                continue;
            }
            wake = std::min(wake, client->Deadline().value_or(wake));
            ++client;
        }

        waits.assign({pollfd{stopPipe_[0], POLLIN, 0}, pollfd{socket_, POLLIN, 0}});
        for (const Client& client : clients) {
            waits.push_back(pollfd{client.Socket(), POLLIN, 0});
        }
        const int ready = ::poll(waits.data(), waits.size(), MillisecondsUntil(wake, now));
        if (ready < 0 && errno != EINTR) {
            return Redirect{Redirect::Kind::Failed, {}, "the loopback listener failed"};
        }
        if (waits[0].revents != 0) {
            return std::nullopt;
        }
        if (ready <= 0) {
            continue;
        }
        // From the back, so that dropping one keeps the places of the rest.
        for (std::size_t i = clients.size(); i-- > 0;) {
            if (waits[i + 2].revents == 0) {
                continue;
            }
            std::optional<Redirect> taken;
            if (clients[i].Read(expectedState, requestDeadline_, taken) == Client::Progress::Done) {
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (taken) {
                // One shot: nothing more is accepted on this port.
                ::close(socket_);
                socket_ = -1;
                return taken;
            }
        }
        if ((waits[1].revents & POLLIN) == 0) {
            continue;
        }
        for (int connection = -1;
             (connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
            if (clients.size() == kMostConnections) {
                clients.erase(clients.begin());
            }
            clients.emplace_back(connection);
        }
    }
}

} // namespace Services::DesktopSignIn
