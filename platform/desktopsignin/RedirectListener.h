#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Engine {
class MainThreadQueue;
}

namespace Services::DesktopSignIn {

/// Where the browser came back to, once.
struct Redirect {
    enum class Kind {
        /// The authorization server sent a code.
        Code,
        /// It sent an error instead ("access_denied": the user said no).
        Refused,
        /// Nobody came back in time.
        TimedOut,
        /// The listener could not go on.
        Failed,
    };
    Kind kind = Kind::Failed;
    /// A credential: handed on, never logged or shown.
    std::string code;
    /// The server's error code ("access_denied", ...), or what failed.
    std::string error;
};

/// The one-shot listener of the installed-app sign-in: a socket on
/// 127.0.0.1 at a port the system picks, that the browser is sent back to.
///
/// It answers only `GET /` whose `state` is the one expected (compared in
/// constant time): anything else gets an error page and is otherwise
/// ignored, so no other page or process can end or steer the sign-in. The
/// first right answer is taken, the browser gets a page saying it can be
/// closed, and the socket closes at once.
///
/// Anything on this machine may connect, slowly or not at all: connections
/// are served side by side, so none delays another; a request must be whole
/// within its own deadline, counted from its first byte (a browser's spare
/// connection, opened ahead and left idle, has none), and the sign-in's
/// deadline holds whatever the connections do. At most kMostConnections are
/// held, the oldest dropped for a new one.
class RedirectListener {
public:
    static constexpr std::chrono::milliseconds kRequestDeadline = std::chrono::seconds(5);
    static constexpr std::size_t kMostConnections = 16;

    /// Binds at once; Port() is 0 when that failed.
    explicit RedirectListener(std::chrono::milliseconds requestDeadline = kRequestDeadline);
    /// Stops waiting: `done` is not called. Returns at once: the listener's
    /// thread never waits on anything but its sockets and the stop.
    ~RedirectListener();
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT".
    std::string RedirectUri() const;

    /// Waits on a thread of its own, at most `wait`, then posts the outcome
    /// to `mainThread` (which must outlive this listener). Once only; the
    /// state is a fresh random text, never empty.
    void Wait(std::string expectedState, std::chrono::milliseconds wait, Engine::MainThreadQueue& mainThread,
              std::function<void(Redirect)> done);

private:
    /// Nothing when stopped by the owner.
    std::optional<Redirect> Serve(const std::string& expectedState, std::chrono::steady_clock::time_point deadline);

    std::chrono::milliseconds requestDeadline_;
    int socket_ = -1;
    int port_ = 0;
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
};

} // namespace Services::DesktopSignIn
