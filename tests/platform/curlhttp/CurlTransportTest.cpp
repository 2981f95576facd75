/*
 * Sends requests through CurlTransport to real HTTP servers on this machine and checks the
 * statuses, bodies, failure kinds, limits and lifetimes that come back. Answers reach a test
 * through the main-thread queue, so nothing is delivered until the test runs that queue; Fetch
 * wraps the send-and-pump round trip, while the tests about concurrency, idling and destruction
 * call Send themselves. Route handlers run on the server's threads, and HeldAnswers is the gate
 * with which a test decides when such a handler may reply.
 */
#include "platform/curlhttp/CurlTransport.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/TempFolder.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Services::Http::CurlTransport;
using Services::Http::Failure;
using Services::Http::Method;
using Services::Http::Request;
using Services::Http::Response;

/// A route whose requests wait until the test lets them go, then answer "done".
class HeldAnswers {
public:
    // Runs on a server thread and blocks it until Release. The arrival is announced before the
    // wait begins, so a test in AwaitArrival wakes while the request is still open.
    void Serve(const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        // The predicate is tested under the lock, so a Release that came before the request lets
        // it through at once, while a spurious wake-up or the notification meant for arrived_ does
        // not.
        changed_.wait(lock, [this] { return released_; });
        response.set_content("done", "text/plain");
    }
    void AwaitArrival() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return arrived_; });
    }
    void Release() {
        {
            // The flag changes under the lock so that a handler caught between testing its
            // predicate and falling asleep can't miss the wake-up. It is never set back, so later
            // requests pass straight through and a second Release changes nothing.
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    // Serves both waits, for arrival and for release, which is why the notifications go to all
    // waiters: waking a single one could pick a thread whose condition is still false.
    std::condition_variable changed_;
    bool arrived_ = false;
    bool released_ = false;
};

class CurlTransportTest : public ::testing::Test {
protected:
    // Let go before the server stops, whatever the test did.
    ~CurlTransportTest() override { held.Release(); }

    /// Sends one request and pumps the main thread until its answer is in.
    Response Fetch(CurlTransport& through, Request request) {
        std::optional<Response> answer;
        std::thread::id deliveredOn;
        through.Send(std::move(request), [&](Response response) {
            answer = std::move(response);
            deliveredOn = std::this_thread::get_id();
        });
        // Checked before the queue is pumped, since a caller must be able to finish its own work
        // after Send before its callback runs.
        EXPECT_FALSE(answer) << "never inside Send";
        EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return answer.has_value(); }));
        // If no answer came, deliveredOn still holds the default id, which belongs to no running
        // thread, so this fails too.
        EXPECT_EQ(deliveredOn, std::this_thread::get_id()) << "delivered on the thread that pumps the queue";
        // A missing answer turns into an empty Response, so the test goes on to its own checks
        // instead of reading an empty optional.
        return answer.value_or(Response{});
    }
    Response Fetch(Request request) { return Fetch(transport, std::move(request)); }

    static Request To(std::string url, Method method = Method::Get, std::string body = {}) {
        Request request;
        request.url = std::move(url);
        request.method = method;
        request.body = std::move(body);
        return request;
    }

    // Members are destroyed in reverse order: the server first, then held, the transport, and last
    // the queue the transport was built on.
    Engine::MainThreadQueue queue;
    CurlTransport transport{queue};
    HeldAnswers held; // outlives the server: a held request may still be answering
    Testing::LoopbackServer server;
};

TEST_F(CurlTransportTest, EachMethodCarriesItsBodyAndHeadersAndBringsBackStatusAndBody) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        // A 204 reply carries no body in HTTP, so the DELETE case expects an empty answer although
        // the handler sets a text.
        response.status = request.method == "DELETE" ? 204 : 200;
        // The query value is read decoded: q=a%20b comes back as "a b", which shows that the
        // transport sent the escaped address unharmed.
        response.set_content(request.method + " " + request.path + "?" + request.get_param_value("q") + " [" +
                                 request.get_header_value("X-Test") + "] " + request.body,
                             "text/plain");
    };
    server.Routes().Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
    server.Start();

    struct Case {
        Method method;
        std::string body;
        int status;
        std::string answer;
    };
    // 16 KiB is twice the form-body cap named below, so the PUT case depends on the Content-Type
    // header that is set with it.
    const std::string large(16 * 1024, 'x');
    for (const Case& c :
         {Case{Method::Get, "", 200, "GET /echo?a b [t] "}, Case{Method::Post, "k=v", 200, "POST /echo?a b [t] k=v"},
          Case{Method::Put, large, 200, "PUT /echo?a b [t] " + large}, Case{Method::Delete, "", 204, ""}}) {
        Request request = To(server.BaseUrl() + "/echo?q=a%20b", c.method, c.body);
        request.headers.push_back({"X-Test", "t"});
        // The test server caps form bodies, curl's default kind, at 8 KiB.
        request.headers.push_back({"Content-Type", "text/plain"});
        const Response response = Fetch(request);
        ASSERT_TRUE(response.Answered()) << response.problem;
        EXPECT_EQ(response.status, c.status);
        // Compared as a bool so that a mismatch in the 16 KiB body prints its first 80 characters
        // instead of both strings in full.
        EXPECT_TRUE(response.body == c.answer) << response.body.substr(0, 80);
        EXPECT_TRUE(response.Succeeded());
    }
}

TEST_F(CurlTransportTest, AnErrorStatusIsAnAnswerWithItsBodyAndARedirectIsNotFollowed) {
    server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content(R"({"error":"boom"})", "application/json");
    });
    server.Routes().Get("/moved", [](const httplib::Request&, httplib::Response& response) {
        // Following this would mean connecting to port 1, and the outcome would no longer be the
        // 302 expected below.
        response.set_redirect("http://127.0.0.1:1/elsewhere");
    });
    server.Start();

    const Response broken = Fetch(To(server.BaseUrl() + "/broken"));
    EXPECT_TRUE(broken.Answered());
    // The two questions differ here: a 500 is an answer that arrived, with its status and body
    // readable, yet not a success.
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, R"({"error":"boom"})");

    const Response moved = Fetch(To(server.BaseUrl() + "/moved"));
    EXPECT_TRUE(moved.Answered()) << moved.problem;
    EXPECT_EQ(moved.status, 302);
}

TEST_F(CurlTransportTest, AnAnswerBeyondAMebibyteIsCutOffNotHeld) {
    // The two routes sit on either side of the limit: 1,048,576 bytes still fit, and 1,048,577 are
    // one too many.
    server.Routes().Get("/fits", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1024 * 1024, 'x'), "text/plain");
    });
    server.Routes().Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1024 * 1024 + 1, 'x'), "text/plain");
    });
    server.Start();
    EXPECT_EQ(Fetch(To(server.BaseUrl() + "/fits")).body.size(), 1024u * 1024u);
    const Response huge = Fetch(To(server.BaseUrl() + "/huge"));
    EXPECT_EQ(huge.failure, Failure::TooLong);
    // What had arrived before the limit is dropped, so a caller can't take a partial body for an
    // answer.
    EXPECT_TRUE(huge.body.empty());
}

TEST_F(CurlTransportTest, OnlyHttpsOrPlainHttpToThisMachineIsRequested) {
    server.Routes().Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("here", "text/plain"); });
    server.Start();
    const std::string port = std::to_string(server.Port());

    EXPECT_EQ(Fetch(To("http://127.0.0.1:" + port + "/")).body, "here");
    EXPECT_EQ(Fetch(To("http://localhost:" + port + "/")).body, "here");
    // Scheme and host are matched without regard to case.
    EXPECT_EQ(Fetch(To("HTTP://LOCALHOST:" + port + "/")).body, "here");
    // Allowed, though nothing listens on this machine's IPv6 address.
    EXPECT_NE(Fetch(To("http://[::1]:" + port + "/")).failure, Failure::NotAllowed);

    for (const char* refused :
         {"http://example.com/", "http://127.0.0.2/", "http://localhost.example.com/", "http://127.0.0.1@example.com/",
          "ftp://127.0.0.1/", "file:///etc/passwd", "gopher://127.0.0.1/", "not an address", "", "//127.0.0.1/"}) {
        const Response response = Fetch(To(refused));
        EXPECT_EQ(response.failure, Failure::NotAllowed) << refused;
        // Zero means that no HTTP reply was received, in line with a request refused before it was
        // made.
        EXPECT_EQ(response.status, 0) << refused;
    }
}

TEST_F(CurlTransportTest, NoServerIsUnreachableAndASlowOneTimesOut) {
    EXPECT_EQ(Fetch(To("http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort()) + "/")).failure,
              Failure::Unreachable);

    server.Routes().Get("/slow", [&](const auto& request, auto& response) { held.Serve(request, response); });
    server.Start();
    Request slow = To(server.BaseUrl() + "/slow");
    // The route holds its reply until Release, which comes after Fetch has returned, so the 200 ms
    // limit is what ends this request.
    slow.timeout = std::chrono::milliseconds(200);
    const Response response = Fetch(slow);
    held.Release();
    EXPECT_EQ(response.failure, Failure::TimedOut);
    EXPECT_FALSE(response.problem.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlTransportTest, AServerWhoseCertificateIsNotTrustedIsRefusedAndATrustedOneServes) {
    const Testing::TempFolder folder;
    const Testing::TestCertificate certificate = Testing::MakeTestCertificate(folder.Path());
    // A second server, speaking TLS with a certificate made for this test. The fixture's transport
    // was told nothing about that certificate and has to refuse it.
    Testing::LoopbackServer secure(certificate.certificate, certificate.key);
    secure.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    secure.Start();

    const Response untrusted = Fetch(To(secure.BaseUrl() + "/"));
    EXPECT_EQ(untrusted.failure, Failure::Tls) << untrusted.problem;
    EXPECT_TRUE(untrusted.body.empty());

    // This transport is given the test certificate to trust. It shares the fixture's queue, so
    // Fetch can pump its answers as well.
    CurlTransport trusting(queue, {certificate.certificate});
    const Response trusted = Fetch(trusting, To(secure.BaseUrl() + "/"));
    ASSERT_TRUE(trusted.Answered()) << trusted.problem;
    EXPECT_EQ(trusted.body, "secret");

    // The certificate names 127.0.0.1, not localhost: the name is checked too.
    const Response misnamed = Fetch(trusting, To("https://localhost:" + std::to_string(secure.Port()) + "/"));
    EXPECT_EQ(misnamed.failure, Failure::Tls);
}

TEST_F(CurlTransportTest, ManyRequestsInFlightAllComeBackOnce) {
    server.Routes().Get(R"(/n/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        // The pause keeps a request open long enough for others to overlap with it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        response.set_content(request.matches[1].str(), "text/plain");
    });
    server.Start();
    constexpr int kRequests = 24;
    std::vector<int> answers(kRequests, 0);
    int delivered = 0;
    for (int i = 0; i < kRequests; ++i) {
        transport.Send(To(server.BaseUrl() + "/n/" + std::to_string(i)), [&, i](Response response) {
            // The right body adds 1 and a wrong one 100, so the sum tells the cases apart: 0 is a
            // lost answer, 2 a repeated one, 100 a mixed-up one. The counters need no lock because
            // callbacks run on the thread that pumps the queue.
            answers[static_cast<std::size_t>(i)] += response.body == std::to_string(i) ? 1 : 100;
            ++delivered;
        });
    }
    ASSERT_TRUE(Testing::PumpUntil(queue, [&] { return delivered == kRequests; }));
    EXPECT_EQ(answers, std::vector<int>(kRequests, 1));
}

TEST_F(CurlTransportTest, WaitingUntilIdleLetsTheRequestsInFlightFinishOrGivesUpAtItsLimit) {
    server.Routes().Get("/slow", [&](const auto& request, auto& response) { held.Serve(request, response); });
    server.Start();
    EXPECT_TRUE(transport.WaitUntilIdle(std::chrono::milliseconds(0))) << "nothing sent";
    std::optional<Response> answer;
    transport.Send(To(server.BaseUrl() + "/slow"), [&](Response response) { answer = std::move(response); });
    // The handler is still held, so the 50 ms run out and the call gives up with the request left
    // in flight.
    EXPECT_FALSE(transport.WaitUntilIdle(std::chrono::milliseconds(50)));
    held.Release();
    // The minute is a ceiling, not a delay: the wait ends once the released answer is in.
    EXPECT_TRUE(transport.WaitUntilIdle(std::chrono::minutes(1)));
    EXPECT_FALSE(answer) << "answered, not delivered: that is the main thread's";
    // Idle means that the answer has arrived and its delivery is queued; the callback runs here.
    queue.RunPosted();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "done");
}

TEST_F(CurlTransportTest, ATransportDestroyedWithRequestsInFlightNeverCompletesThem) {
    server.Routes().Get("/hold", [&](const auto& request, auto& response) { held.Serve(request, response); });
    server.Start();
    bool completed = false;
    {
        CurlTransport shortLived(queue);
        shortLived.Send(To(server.BaseUrl() + "/hold"), [&](Response) { completed = true; });
        // Without this wait the transport could be gone before the request reached the server, and
        // the test would not cover a request that is being held.
        held.AwaitArrival();
    }
    // The handler may reply now that the transport is gone. Running the queue afterwards shows
    // that no completion was left behind in it for the callback.
    held.Release();
    queue.RunPosted();
    EXPECT_FALSE(completed);
}

} // namespace
