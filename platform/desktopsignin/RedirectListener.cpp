/*
 * Serves a loopback HTTP socket until the browser brings back the expected state. The constructor
 * opens the socket and a stop pipe, Wait starts the thread, and Serve loops over poll, handing
 * each connection to Answer, which reads, replies and tells whether the redirect was the right
 * one. The outcome reaches the caller through the main-thread queue. The destructor writes to the
 * pipe to end the loop and joins the thread before it closes the descriptors.
 */
#include "platform/desktopsignin/RedirectListener.h"

#include "platform/desktopsignin/RedirectRequest.h"
#include "platform/engine/MainThreadQueue.h"

#include <arpa/inet.h>
#include <array>
#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Services::DesktopSignIn {
namespace {

// A browser's request line and headers fit well in this; more is not a
// browser coming back from a sign-in.
constexpr std::size_t kLongestRequest = 16 * 1024;
constexpr int kRequestSeconds = 5;

void Reply(int connection, int status, const char* reason, std::string_view page) {
    const std::string response =
        "HTTP/1.1 " + std::to_string(status) + " " + reason +
        "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
        "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n"
        "Connection: close\r\n\r\n" +
        std::string(page);
    std::size_t sent = 0;
    // send may take only part of the text, so the loop goes on from `sent`. A failure just ends
    // the reply: Answer keeps the redirect whether or not the browser got its page.
    while (sent < response.size()) {
        const ssize_t written = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

/// The request line and headers, or empty when the client sent too much,
/// too slowly or nothing.
std::string ReadRequest(int connection) {
    timeval timeout{kRequestSeconds, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string request;
    std::array<char, 2048> buffer{};
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t received = ::recv(connection, buffer.data(), buffer.size(), 0);
        // Tested before appending: 15,000 bytes held and 2,048 received make 17,048, over the
        // 16,384 allowed, and the request is dropped.
        if (received <= 0 || request.size() + static_cast<std::size_t>(received) > kLongestRequest) {
            return {};
        }
        request.append(buffer.data(), static_cast<std::size_t>(received));
    }
    return request;
}

} // namespace

RedirectListener::RedirectListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // The steps stop at the first failure; `port_` then stays 0, and the destructor closes
    // whatever was opened. Binding to port 0 lets the system choose, so getsockname has to read
    // the real port back.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(socket_, 4) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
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
    // Joined before the descriptors are closed, since the thread polls them and Serve itself
    // changes `socket_`.
    if (thread_.joinable()) {
        thread_.join();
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
    const auto deadline = std::chrono::steady_clock::now() + wait;
    thread_ = std::thread(
        [this, expectedState = std::move(expectedState), deadline, &mainThread, done = std::move(done)]() mutable {
            std::optional<Redirect> redirect = Serve(expectedState, deadline);
            if (!redirect) {
                return;
            }
            // The posted callback owns `done` and the redirect, so it does not need the listener
            // any more; the caller has to recognize a late one.
            mainThread.Post(
                [done = std::move(done), redirect = std::move(*redirect)]() mutable { done(std::move(redirect)); });
        });
}

std::optional<Redirect> RedirectListener::Serve(const std::string& expectedState,
                                                std::chrono::steady_clock::time_point deadline) {
    if (port_ == 0) {
        return Redirect{Redirect::Kind::Failed, {}, "no loopback port could be opened"};
    }
    for (;;) {
        // Worked out anew each turn: a wait of 300,000 ms has 100,000 ms left if a wrong request
        // came after 200 seconds. Less than one millisecond rounds down to 0 and counts as timed
        // out.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return Redirect{Redirect::Kind::TimedOut, {}, "nobody came back from the browser in time"};
        }
        std::array<pollfd, 2> waits{pollfd{socket_, POLLIN, 0}, pollfd{stopPipe_[0], POLLIN, 0}};
        const int ready = ::poll(waits.data(), waits.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            return Redirect{Redirect::Kind::Failed, {}, "the loopback listener failed"};
        }
        // Looked at before the connection, so an owner that is going away wins over a browser
        // arriving at the same moment. After EINTR both revents are still 0 and the loop starts
        // over.
        if (waits[1].revents != 0) {
            return std::nullopt;
        }
        if (ready <= 0 || (waits[0].revents & POLLIN) == 0) {
            continue;
        }
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            continue;
        }
        Redirect redirect;
        const bool answered = Answer(connection, expectedState, redirect);
        ::close(connection);
        if (answered) {
            // One shot: nothing more is accepted on this port.
            ::close(socket_);
            // Marks the descriptor as closed, so the destructor does not close a number the system
            // may have given out again.
            socket_ = -1;
            return redirect;
        }
    }
}

bool RedirectListener::Answer(int connection, const std::string& expectedState, Redirect& redirect) {
    const std::string request = ReadRequest(connection);
    RedirectAnswer answer = ReadRedirect(request, expectedState);
    Reply(connection, answer.status, answer.reason, answer.page);
    if (!answer.redirect) {
        return false;
    }
    redirect = std::move(*answer.redirect);
    return true;
}

} // namespace Services::DesktopSignIn
