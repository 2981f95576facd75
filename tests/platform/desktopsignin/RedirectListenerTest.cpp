#include "platform/desktopsignin/RedirectListener.h"

#include "platform/engine/MainThreadQueue.h"
#include "tests/support/MainThreadPump.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Services::DesktopSignIn::Redirect;
using Services::DesktopSignIn::RedirectListener;

constexpr const char* kState = "Jv0mQ3xY7_state-0123456789abcdefghijklmnop";
constexpr auto kLong = std::chrono::minutes(1);
constexpr const char* kRightRequest =
    "GET /?state=Jv0mQ3xY7_state-0123456789abcdefghijklmnop&code=4/right HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// A connection to the listener over a real socket, as any program on the
/// machine may open one.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    ~Connection() { ::close(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Send(std::string_view text) const {
        EXPECT_EQ(::send(socket_, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }
    /// Whether the listener answered or closed within `wait`.
    bool HeardWithin(std::chrono::milliseconds wait) const {
        pollfd ready{socket_, POLLIN, 0};
        return ::poll(&ready, 1, static_cast<int>(wait.count())) > 0;
    }
    /// Everything the listener sent until it closed the connection.
    std::string AnswerToTheEnd() const {
        std::string answer;
        char buffer[1024];
        while (HeardWithin(kLong)) {
            const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
            if (received <= 0) {
                break;
            }
            answer.append(buffer, static_cast<std::size_t>(received));
        }
        return answer;
    }

private:
    int socket_;
};

/// A client that sends a request a byte at a time, a short pause after
/// each (a byte every few seconds, sped up), until the listener answers or
/// closes on it or the request is all sent. The request never ends.
class SlowClient {
public:
    static constexpr std::size_t kBytes = 3000; // a minute or more of pauses

    explicit SlowClient(int port) : connection_(port) {
        thread_ = std::thread([this] {
            for (std::size_t sent = 0; sent < kBytes; ++sent) {
                connection_.Send(sent < 6 ? std::string_view("GET /?").substr(sent, 1) : std::string_view("x"));
                ++sent_;
                if (connection_.HeardWithin(std::chrono::milliseconds(20))) {
                    heard_ = true;
                    break;
                }
            }
            answer_ = connection_.AnswerToTheEnd();
        });
    }
    ~SlowClient() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    /// Whether it has sent its first byte (its request's deadline runs).
    bool Started() const { return sent_ > 0; }
    /// Whether it came to the end of its request, unheard all along.
    bool SentItAll() const { return sent_ == kBytes; }
    /// Once the listener answered or closed: what it sent.
    std::string Answer() {
        thread_.join();
        EXPECT_TRUE(heard_) << "the listener let it send its whole request";
        return answer_;
    }

private:
    Connection connection_;
    std::atomic<std::size_t> sent_ = 0;
    std::atomic<bool> heard_ = false;
    std::string answer_;
    std::thread thread_;
};

class RedirectListenerTest : public ::testing::Test {
protected:
    /// Waits for the browser, `wait` at most, requests cut `requestDeadline` after their first byte.
    void Listen(std::chrono::milliseconds requestDeadline, std::chrono::milliseconds wait = kLong) {
        listener = std::make_unique<RedirectListener>(requestDeadline);
        ASSERT_NE(listener->Port(), 0);
        listener->Wait(kState, wait, queue, [this](Redirect redirect) { outcome = std::move(redirect); });
    }
    bool Outcome() {
        return Testing::PumpUntil(queue, [this] { return outcome.has_value(); });
    }

    Engine::MainThreadQueue queue;
    std::unique_ptr<RedirectListener> listener;
    std::optional<Redirect> outcome;
};

TEST_F(RedirectListenerTest, ConnectionsThatSendSlowlyPartlyOrNothingDoNotDelayTheRightOne) {
    Listen(kLong);
    std::vector<std::unique_ptr<Connection>> idle; // more than it holds: the oldest go
    for (std::size_t i = 0; i <= RedirectListener::kMostConnections; ++i) {
        idle.push_back(std::make_unique<Connection>(listener->Port()));
    }
    const Connection halfSent(listener->Port());
    halfSent.Send("GET /?state=");
    SlowClient slow(listener->Port());
    ASSERT_TRUE(Testing::PumpUntil(queue, [&] { return slow.Started(); }));

    const Connection browser(listener->Port());
    browser.Send(kRightRequest);
    EXPECT_NE(browser.AnswerToTheEnd().find("200 OK"), std::string::npos);
    ASSERT_TRUE(Outcome());
    EXPECT_FALSE(slow.SentItAll()) << "the right answer did not wait for the slow one";
    EXPECT_EQ(outcome->kind, Redirect::Kind::Code);
    EXPECT_EQ(outcome->code, "4/right");
    EXPECT_EQ(halfSent.AnswerToTheEnd(), "") << "closed unanswered once the sign-in came back, never cut before";
    EXPECT_EQ(slow.Answer(), "");
}

TEST_F(RedirectListenerTest, ARequestMustBeWholeWithinItsDeadlineCountedFromItsFirstByte) {
    Listen(std::chrono::milliseconds(200));
    const Connection openedAhead(listener->Port()); // as a browser opens a spare one
    SlowClient slow(listener->Port());
    EXPECT_NE(slow.Answer().find("400 Bad Request"), std::string::npos) << "cut however often it sends a byte";
    EXPECT_FALSE(openedAhead.HeardWithin(std::chrono::milliseconds(0))) << "no byte yet: no deadline";

    openedAhead.Send(kRightRequest);
    EXPECT_NE(openedAhead.AnswerToTheEnd().find("200 OK"), std::string::npos);
    ASSERT_TRUE(Outcome());
    EXPECT_EQ(outcome->kind, Redirect::Kind::Code);
}

TEST_F(RedirectListenerTest, TheSignInsDeadlineHoldsWhileARequestIsStillComing) {
    Listen(kLong, std::chrono::milliseconds(300));
    SlowClient slow(listener->Port());
    ASSERT_TRUE(Outcome());
    EXPECT_FALSE(slow.SentItAll());
    EXPECT_EQ(outcome->kind, Redirect::Kind::TimedOut);
    EXPECT_EQ(slow.Answer(), "") << "closed with the listener";
}

TEST_F(RedirectListenerTest, ItStopsAtOnceWhenItGoesWhateverAConnectionDoes) {
    Listen(kLong);
    SlowClient slow(listener->Port());
    ASSERT_TRUE(Testing::PumpUntil(queue, [&] { return slow.Started(); }));
    listener.reset(); // a newer sign-in, or the game quitting
    EXPECT_FALSE(slow.SentItAll()) << "the owner did not wait for the request";
    EXPECT_EQ(slow.Answer(), "");
    queue.RunPosted();
    EXPECT_FALSE(outcome) << "stopped by its owner: nothing to tell";
}

} // namespace
