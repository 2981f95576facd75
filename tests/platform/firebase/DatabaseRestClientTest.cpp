/*
 * Exercises the REST client for the database together with the session that supplies its ID
 * tokens, over real HTTP to servers on this machine. A call goes from the client to the session
 * for a token, through the token service if none is fresh, then to the fake database; the answer
 * comes back through the main-thread queue, which the test must pump. Time is a plain field that
 * the session reads through a callback, so token expiry is tested without waiting. Most checks
 * compare the refresh count and the calls the database recorded.
 */
#include "platform/curlhttp/CurlTransport.h"
#include "platform/firebase/DatabaseRestClient.h"

#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemorySessionStore.h"

#include <httplib.h>

#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace Services::Firebase;
using nlohmann::json;
using Services::Http::Failure;

/// The token service's refresh: a fresh ID token for "r1" (the kept
/// refresh token), an error for anything else.
class FakeTokenService {
public:
    // The handler captures `this` and is registered before the server starts, so no request can
    // arrive without a route. A wrong refresh token or a wrong API key gets the same 400 answer.
    FakeTokenService() {
        server.Routes().Post("/v1/token", [this](const httplib::Request& request, httplib::Response& response) {
            if (request.get_param_value("refresh_token") != "r1" || request.get_param_value("key") != "test-key") {
                response.status = 400;
                response.set_content(R"({"error":{"code":400,"message":"TOKEN_EXPIRED"}})", "application/json");
                return;
            }
            // Counts granted refreshes only; the refused ones have returned above.
            ++refreshes;
            // The lifetime is a string of seconds: 3600 is 60 minutes, from which the expiry test
            // takes its times.
            const json answer = {{"id_token", Testing::UnsignedIdToken("u1")},
                                 {"refresh_token", "r1"},
                                 {"expires_in", "3600"},
                                 {"user_id", "u1"}};
            response.set_content(answer.dump(), "application/json");
        });
        server.Start();
    }

    Testing::LoopbackServer server;
    // Atomic because the handler runs on a server thread while the test reads the count on its
    // own.
    std::atomic<int> refreshes{0};
};

class DatabaseRestClientTest : public ::testing::Test {
protected:
    // Restoring must call back before it returns: the flag is checked at once, with no pumping of
    // the queue.
    DatabaseRestClientTest() {
        bool restored = false;
        session.Restore([&] { restored = true; });
        EXPECT_TRUE(restored);
    }

    // Static, because it runs as an initializer in the middle of the fixture's construction and so
    // takes what it needs as arguments. The address is given a trailing slash, and node paths must
    // still come out the same.
    static FirebaseSettings SettingsFor(const FakeTokenService& tokens, const Testing::FakeRealtimeDatabase& database) {
        FirebaseSettings settings;
        settings.apiKey = "test-key";
        settings.tokenUrl = tokens.server.BaseUrl();
        settings.databaseUrl = database.Url() + "/";
        return settings;
    }

    // Turns a callback call into a returned outcome. The queue has to be pumped here because the
    // transport delivers its answers through it. If no answer comes in time, the expectation fails
    // and a default failure is returned, so reading the missing outcome does not throw.
    template <class T>
    RestOutcome<T> Await(std::function<void(std::function<void(RestOutcome<T>)>)> call) {
        std::optional<RestOutcome<T>> outcome;
        call([&](RestOutcome<T> result) { outcome = std::move(result); });
        EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return outcome.has_value(); }));
        return outcome.value_or(RestOutcome<T>::Failed({}));
    }
    // The result type is spelled out because it can't be deduced from a lambda passed as a
    // std::function.
    RestOutcome<Done> Set(DatabaseRestClient& client, const DatabaseRestClient::Path& path, const json& value) {
        return Await<Done>([&](auto done) { client.Set(path, value, std::move(done)); });
    }
    RestOutcome<json> Get(DatabaseRestClient& client, const DatabaseRestClient::Path& path) {
        return Await<json>([&](auto done) { client.Get(path, std::move(done)); });
    }
    RestOutcome<Done> Remove(DatabaseRestClient& client, const DatabaseRestClient::Path& path) {
        return Await<Done>([&](auto done) { client.Remove(path, std::move(done)); });
    }

    const DatabaseRestClient::Path currency{"users", "u1", "currency"};
    // The session's clock. Tests move it forward by adding to it, which the session sees on its
    // next look.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    // The members below build on one another in this order: settings take the addresses of both
    // servers, `auth` takes the settings, and the session takes `auth` and the store.
    Engine::MainThreadQueue queue;
    Services::Http::CurlTransport transport{queue};
    FakeTokenService tokens;
    Testing::FakeRealtimeDatabase database;
    FirebaseSettings settings = SettingsFor(tokens, database);
    Testing::MemorySessionStore store{StoredSession{"u1", "cat@example.com", "Cat", "google.com", "r1"}};
    AuthRestClient auth{transport, settings};
    AuthSession session{auth, store, [this] { return now; }};
};

TEST_F(DatabaseRestClientTest, SetsReadsAndRemovesAValueAndAnAbsentOneReadsNull) {
    DatabaseRestClient client(transport, session, settings);

    EXPECT_TRUE(Get(client, currency).value == json(nullptr));
    // 12.5 has an exact binary form, so the float compares equal to the double read back from
    // JSON.
    ASSERT_TRUE(Set(client, currency, 12.5f).Ok());
    EXPECT_EQ(database.ValueAt("users/u1/currency"), json(12.5));
    EXPECT_EQ(Get(client, currency).value, json(12.5));
    EXPECT_EQ(Get(client, {"users", "u1"}).value, json({{"currency", 12.5}}));

    // Removes the parent, which must take the currency below it along.
    ASSERT_TRUE(Remove(client, {"users", "u1"}).Ok());
    EXPECT_EQ(database.ValueAt("users/u1"), json(nullptr));
    EXPECT_EQ(Get(client, currency).value, json(nullptr));

    EXPECT_EQ(tokens.refreshes, 1) << "the restored session's token is fetched once and reused";
    for (const auto& call : database.Calls()) {
        EXPECT_FALSE(call.idToken.empty()) << call.method << " " << call.path;
    }
}

TEST_F(DatabaseRestClientTest, ATokenTurnedDownIsRenewedOnceAndTheCallSentAgain) {
    DatabaseRestClient client(transport, session, settings);
    ASSERT_TRUE(Set(client, currency, 3).Ok());
    // Revokes the token the session still believes in, so the next write is turned down first.
    database.RevokeToken(database.Calls().back().idToken);

    ASSERT_TRUE(Set(client, currency, 4).Ok());
    EXPECT_EQ(database.ValueAt("users/u1/currency"), json(4));
    EXPECT_EQ(tokens.refreshes, 2);
    const auto calls = database.Calls();
    // One call for the first write, one turned down, and one sent again with the new token.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[1].idToken, calls[2].idToken);

    // Turned down again with the fresh token (another user's node): no
    // third attempt, no loop of refreshes.
    const auto refused = Set(client, {"users", "u2", "currency"}, 1);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.error.status, 401);
    EXPECT_EQ(refused.error.message, "Permission denied");
    EXPECT_EQ(tokens.refreshes, 3);
    EXPECT_EQ(database.Calls().size(), 5u);
}

TEST_F(DatabaseRestClientTest, TheTokenIsRenewedFiveMinutesBeforeItExpiresAndOnceForCallsThatWaitTogether) {
    DatabaseRestClient client(transport, session, settings);
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        // A failure adds 100, so the sum is 3 only if all three succeed, and a failure still ends
        // the wait instead of running it out.
        client.Get(currency, [&](RestOutcome<json> outcome) { answered += outcome.Ok() ? 1 : 100; });
    }
    ASSERT_TRUE(Testing::PumpUntil(queue, [&] { return answered >= 3; }));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(tokens.refreshes, 1);

    // Renewal is due at 60 - 5 = 55 minutes. At 54 the old token is still used; two minutes later,
    // at 56, a new one is fetched.
    now += std::chrono::minutes(54);
    ASSERT_TRUE(Get(client, currency).Ok());
    EXPECT_EQ(tokens.refreshes, 1);
    now += std::chrono::minutes(2);
    ASSERT_TRUE(Get(client, currency).Ok());
    EXPECT_EQ(tokens.refreshes, 2);
}

TEST_F(DatabaseRestClientTest, ServerErrorsTimeoutsAndGarbledAnswersAreFailuresThatNameNoToken) {
    DatabaseRestClient client(transport, session, settings);
    // Leaves a token in the session, which the hurried client below shares, so the faults meet the
    // reads and not a token refresh.
    ASSERT_TRUE(Set(client, currency, 1).Ok());
    const std::string token = database.Calls().back().idToken;

    struct Case {
        const char* what;
        Testing::FakeRealtimeDatabase::Fault fault;
        int status;
        std::string message;
        Failure failure;
    };
    using Fault = Testing::FakeRealtimeDatabase::Fault;
    // An error text from the server is passed on, unless there is none or it quotes the ID token;
    // then the status stands in for it. The last case answers after 1500 ms, beyond the 300 ms
    // timeout, so there is no status at all.
    const Case cases[] = {
        {"text error", Fault{500, R"({"error":"Internal server error"})"}, 500, "Internal server error", Failure::None},
        {"object error", Fault{503, R"({"error":{"code":503,"message":"UNAVAILABLE : later"}})"}, 503,
         "UNAVAILABLE : later", Failure::None},
        {"no JSON error", Fault{502, "<html>Bad gateway</html>"}, 502, "HTTP status 502", Failure::None},
        {"quotes the token", Fault{400, json({{"error", "bad auth " + token}}).dump()}, 400, "HTTP status 400",
         Failure::None},
        {"garbled value", Fault{200, "{not json"}, 200, "the value read is not JSON", Failure::None},
        {"too slow", Fault{200, "1", std::chrono::milliseconds(1500)}, 0, "", Failure::TimedOut},
    };
    FirebaseSettings impatient = settings;
    impatient.timeout = std::chrono::milliseconds(300);
    DatabaseRestClient hurried(transport, session, impatient);
    for (const Case& c : cases) {
        database.FailNext(c.fault);
        const auto outcome = Get(hurried, currency);
        ASSERT_FALSE(outcome.Ok()) << c.what;
        EXPECT_EQ(outcome.error.failure, c.failure) << c.what;
        EXPECT_EQ(outcome.error.status, c.status) << c.what;
        // Without an answer the message is not fixed, so it is only searched for the token below.
        if (c.failure == Failure::None) {
            EXPECT_EQ(outcome.error.message, c.message) << c.what;
        }
        EXPECT_EQ(outcome.error.message.find(token), std::string::npos) << c.what;
    }
    EXPECT_EQ(database.ValueAt("users/u1/currency"), json(1));
}

TEST_F(DatabaseRestClientTest, NoServerOrNoDatabaseSetUpFailsWithoutHarm) {
    FirebaseSettings nowhere = settings;
    // Only the database address changes; the token service can still be reached.
    nowhere.databaseUrl = "http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort());
    DatabaseRestClient unreachable(transport, session, nowhere);
    EXPECT_EQ(Set(unreachable, currency, 1).error.failure, Failure::Unreachable);

    FirebaseSettings none = settings;
    // An empty address must be reported as such, without a request.
    none.databaseUrl.clear();
    DatabaseRestClient notSetUp(transport, session, none);
    const auto outcome = Get(notSetUp, currency);
    EXPECT_EQ(outcome.error.code, "NOT_SET_UP");
    EXPECT_TRUE(database.Calls().size() == 0u);
}

TEST_F(DatabaseRestClientTest, AKeptSessionTheServiceNoLongerTakesEndsAndItsCallsFail) {
    // Changed before the second session restores, so that session takes the bad token; the
    // fixture's own has already read the good one.
    store.kept->refreshToken = "revoked";
    AuthSession stale(auth, store, [this] { return now; });
    stale.Restore([] {});
    // Restoring alone does not show that the token is refused: the user is there until the first
    // call needs an ID token.
    ASSERT_TRUE(stale.CurrentUser());
    int changes = 0;
    stale.StateChanged.Subscribe([&] { ++changes; });

    DatabaseRestClient client(transport, stale, settings);
    // The write asks for an ID token, the service answers TOKEN_EXPIRED, and the session ends. The
    // user and the kept session go, listeners hear of it once, and the write never reaches the
    // database.
    const auto outcome = Set(client, currency, 5);
    EXPECT_FALSE(outcome.Ok());
    EXPECT_EQ(outcome.error.code, "TOKEN_EXPIRED");
    EXPECT_FALSE(stale.CurrentUser());
    EXPECT_FALSE(store.kept);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(database.Calls().empty());
    // With the session over, a call fails by itself under another code.
    EXPECT_EQ(Get(client, currency).error.code, "NO_CURRENT_USER");
}

TEST(DatabaseKeyTest, OnlyAPlainKeyNamesANode) {
    // Spaces, UTF-8 beyond ASCII and most punctuation are allowed.
    for (const char* key : {"users", "a b", "uhojqYy0AaFkRDNW7rQX6fgpA0vF", "caf\xC3\xA9", "-_~!"}) {
        EXPECT_TRUE(IsDatabaseKey(key)) << key;
    }
    // Refused are the empty key, path and query signs, control characters and a key of 769 bytes.
    // The length 3 is given because a plain literal would end at the zero byte and leave just "a".
    for (const std::string& key : std::vector<std::string>{"", "a/b", "..", "a.b", "#", "$key", "[0]", "]", std::string("a\0b", 3), "\x7F",
                                  "tab\t", std::string(769, 'k')}) {
        EXPECT_FALSE(IsDatabaseKey(key)) << key;
    }
}

} // namespace
