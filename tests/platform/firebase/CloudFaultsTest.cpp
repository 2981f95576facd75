/*
 * Drives database reads through faults played on the wire and checks what the caller gets back.
 * Both tests walk a table of cases: a case breaks one proxy, a read is awaited by pumping the
 * main-thread queue, the outcome is compared, and the proxy is reopened before the next case. The
 * first test breaks the database side with an ID token already in hand; the second breaks the
 * token side before there is one. Session, store, refresh count and log are checked along the way.
 */
#include "platform/curlhttp/CurlTransport.h"
#include "platform/engine/Log.h"
#include "platform/firebase/FirebaseCloud.h"
#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/FakeTokenService.h"
#include "tests/support/FaultInjectingProxy.h"
#include "tests/support/MemorySessionStore.h"
#include "tests/support/TaskPump.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Services::Firebase;
using nlohmann::json;
using Services::DatabaseErrorCode;
using Testing::Await;
using Testing::FaultInjectingProxy;
using Testing::InnerCode;
using Kind = FaultInjectingProxy::Kind;

// Short, since a stalled case waits this long for real. The upper bound on a read is derived from
// it as well.
constexpr std::chrono::milliseconds kTimeout{800};

/// A fault the proxy plays, and what the read it meets must give: a fault
/// with `code` (and `message`, when given), or the value `value`.
struct Case {
    const char* what;
    std::optional<FaultInjectingProxy::Fault> fault; // none: connections refused
    // How many requests in a row meet the fault. Two are needed where the client's second attempt
    // must fail too.
    int times = 1;
    // When empty, the read must succeed and give `value`.
    std::optional<DatabaseErrorCode> code;
    // The default matches any fault text, because an empty string is found in every string.
    const char* message = "";
    json value = nullptr;
};

/// The real client (curl, the REST calls, the session) for a user signed
/// in in an earlier run ("u1", kept refresh token "r1"), with the database
/// and the token service each behind a proxy that breaks what it is told to.
class CloudFaultsTest : public ::testing::Test {
protected:
    // The stored 7 is what a healthy read returns, so a later 7 shows that the answer came from
    // the database and not from the proxy. The dependency check is awaited here so that the tests
    // start with it finished.
    CloudFaultsTest() {
        database.SetValueAt("users/u1/currency", 7);
        EXPECT_TRUE(Await(queue, cloud.CheckDependencies()).IsSucceeded());
    }

    // Runs while `cloud` is being initialized, so both proxies must be declared before `cloud`.
    // The addresses are those of the proxies, which puts all of the client's traffic through them.
    FirebaseSettings Settings() const {
        FirebaseSettings settings;
        settings.apiKey = "test-key";
        settings.tokenUrl = tokenFront.Url();
        settings.databaseUrl = databaseFront.Url();
        settings.timeout = kTimeout;
        return settings;
    }
    static void Break(FaultInjectingProxy& proxy, const Case& c) {
        if (c.fault) {
            proxy.BreakNext(c.times, *c.fault);
        } else {
            proxy.Refuse();
        }
    }
    Services::DatabaseReadTask ReadCoins() {
        return cloud.RootReference().Child("users").Child("u1").Child("currency").GetValueAsync();
    }
    // The ASSERT lines leave only this helper, not the calling test, so a caller's loop goes on to
    // its next checks.
    void ExpectOutcome(const Case& c, const Services::DatabaseReadTask& read) const {
        if (!c.code) {
            ASSERT_TRUE(read.IsSucceeded()) << c.what << ": " << read.GetFault().text;
            EXPECT_EQ(read.Result().value, c.value) << c.what;
            return;
        }
        ASSERT_TRUE(read.IsFaulted()) << c.what;
        EXPECT_EQ(InnerCode(read), static_cast<int>(*c.code)) << c.what << ": " << read.GetFault().text;
        EXPECT_NE(read.GetFault().text.find(c.message), std::string::npos) << c.what << ": " << read.GetFault().text;
    }
    /// No ID token or refresh token in `text`.
    void ExpectNoCredentialIn(const std::string& text) const {
        // The refresh token is a fixed text, but ID tokens are issued during the test. Those are
        // gathered from the calls the database received; unsigned calls are skipped, since an
        // empty string would be found in any text.
        EXPECT_EQ(text.find("r1"), std::string::npos) << text;
        for (const auto& call : database.Calls()) {
            if (!call.idToken.empty()) {
                EXPECT_EQ(text.find(call.idToken), std::string::npos) << text;
            }
        }
    }

    // Declared first, so it exists before the client and is destroyed after it, and can catch
    // lines logged at either end.
    Engine::LogCapture log;
    // The order matters from here on: the transport needs the queue, the proxies need the ports of
    // the fakes, and `cloud` needs the transport, the store and the proxies' addresses.
    Engine::MainThreadQueue queue;
    Services::Http::CurlTransport transport{queue};
    Testing::FakeTokenService tokens{"u1", "r1"};
    Testing::FakeRealtimeDatabase database;
    FaultInjectingProxy tokenFront{tokens.Port()};
    FaultInjectingProxy databaseFront{database.Port()};
    Testing::MemorySessionStore store{StoredSession{"u1", "cat@example.com", "Cat", "google.com", "r1"}};
    FirebaseCloud cloud{transport, store, Settings()};
};

TEST_F(CloudFaultsTest, EachDatabaseFaultGivesItsErrorWithinTheTimeoutAndTheNextReadWorks) {
    ASSERT_TRUE(Await(queue, ReadCoins()).IsSucceeded()) << "the ID token is fetched before the faults";
    const std::string expired = R"({"error":"Auth token is expired"})";
    // No usable answer, whether refused, reset, stalled or too big, counts as a network error. A
    // complete answer is judged by its status and body: 401 and 403 are denials, other error
    // statuses and broken JSON are failed operations.
    const Case cases[] = {
        {"connection refused", std::nullopt, 1, DatabaseErrorCode::NetworkError},
        {"reset mid-body", FaultInjectingProxy::Breaking(Kind::ResetMidBody, R"({"currency": 12345678})"), 1,
         DatabaseErrorCode::NetworkError},
        {"stall past the timeout", FaultInjectingProxy::Breaking(Kind::StallMidBody, "12345678"), 1,
         DatabaseErrorCode::NetworkError},
        {"401, the token expired: renewed, sent again", FaultInjectingProxy::Answering(401, expired), 1, std::nullopt,
         "", json(7)},
        {"401 twice: renewed once, then refused", FaultInjectingProxy::Answering(401, expired), 2,
         DatabaseErrorCode::PermissionDenied, "Auth token is expired"},
        {"403", FaultInjectingProxy::Answering(403, R"({"error":"Permission denied"})"), 1,
         DatabaseErrorCode::PermissionDenied, "Permission denied"},
        {"500", FaultInjectingProxy::Answering(500, R"({"error":"Internal server error"})"), 1,
         DatabaseErrorCode::OperationFailed, "Internal server error"},
        {"503 without a JSON body", FaultInjectingProxy::Answering(503, "<html>Service Unavailable</html>"), 1,
         DatabaseErrorCode::OperationFailed, "HTTP status 503"},
        {"malformed JSON", FaultInjectingProxy::Answering(200, R"({"currency": 4)"), 1,
         DatabaseErrorCode::OperationFailed, "the value read is not JSON"},
        {"a 10 MB body", FaultInjectingProxy::Breaking(Kind::HugeBody), 1, DatabaseErrorCode::NetworkError},
        {"a body without end", FaultInjectingProxy::Breaking(Kind::EndlessBody), 1, DatabaseErrorCode::NetworkError},
        // The client takes any JSON; what a value of the wrong kind means is
        // the game's to judge.
        {"a value of the wrong type", FaultInjectingProxy::Answering(200, R"("lots")"), 1, std::nullopt, "",
         json("lots")},
    };
    for (const Case& c : cases) {
        // Taken per case, so that the check below counts only the renewals this case caused.
        const int refreshes = tokens.Refreshes();
        Break(databaseFront, c);
        const auto started = std::chrono::steady_clock::now();
        const auto read = Await(queue, ReadCoins());
        const auto took = std::chrono::steady_clock::now() - started;
        ExpectOutcome(c, read);
        if (read.IsFaulted()) {
            ExpectNoCredentialIn(read.GetFault().text);
        }
        // Only a 401 calls for a new ID token, and only one even when two 401s come in a row. A
        // refused connection has no fault object, hence the test of `c.fault` first.
        const bool turnedDown = c.fault && c.fault->status == 401;
        EXPECT_EQ(tokens.Refreshes() - refreshes, turnedDown ? 1 : 0) << c.what;
        // Far beyond any loaded machine's delay, far below a hang.
        EXPECT_LT(took, 10 * kTimeout) << c.what;

        // Makes the proxy pass traffic again, so the next read must reach the database and find
        // the 7 there.
        databaseFront.Reopen();
        const auto next = Await(queue, ReadCoins());
        ASSERT_TRUE(next.IsSucceeded()) << c.what << ", then: " << next.GetFault().text;
        EXPECT_EQ(next.Result().value, json(7)) << c.what;
    }
    EXPECT_TRUE(cloud.CurrentUser()) << "no database fault ends the session";
    // Covers the log of the whole run, after the calls have been recorded that tell which ID
    // tokens to look for.
    for (const std::string& line : log.Texts()) {
        ExpectNoCredentialIn(line);
    }
}

TEST_F(CloudFaultsTest, ATokenServiceFaultFailsTheRequestButKeepsTheSessionForTheNextOne) {
    // With no read beforehand, the client has no ID token yet, so each read must first ask the
    // token service and meets the fault there. Missing or cut-off answers are network errors;
    // complete but unusable ones come out as denied permission.
    const Case cases[] = {
        {"connection refused", std::nullopt, 1, DatabaseErrorCode::NetworkError},
        {"stall past the timeout", FaultInjectingProxy::Breaking(Kind::StallMidBody, R"({"id_token":"x"})"), 1,
         DatabaseErrorCode::NetworkError},
        {"503", FaultInjectingProxy::Answering(503, R"({"error":{"code":503,"message":"UNAVAILABLE"}})"), 1,
         DatabaseErrorCode::PermissionDenied, "UNAVAILABLE"},
        {"malformed JSON", FaultInjectingProxy::Answering(200, R"({"id_token": )"), 1,
         DatabaseErrorCode::PermissionDenied, "not a JSON object"},
        {"tokens of the wrong type", FaultInjectingProxy::Answering(200, R"({"id_token":1,"user_id":[]})"), 1,
         DatabaseErrorCode::PermissionDenied, "lacks the user or the tokens"},
        {"a 10 MB body", FaultInjectingProxy::Breaking(Kind::HugeBody), 1, DatabaseErrorCode::NetworkError},
    };
    for (const Case& c : cases) {
        Break(tokenFront, c);
        ExpectOutcome(c, Await(queue, ReadCoins()));
        // Neither the user in memory nor the kept session may be dropped for a passing fault.
        // Otherwise the player would have to sign in again after a short outage.
        EXPECT_TRUE(cloud.CurrentUser()) << c.what;
        EXPECT_TRUE(store.kept) << c.what;
        tokenFront.Reopen();
    }
    EXPECT_TRUE(database.Calls().empty()) << "nothing reached the database without a token";
    const auto next = Await(queue, ReadCoins());
    ASSERT_TRUE(next.IsSucceeded()) << next.GetFault().text;
    EXPECT_EQ(next.Result().value, json(7));
    // The proxy's faults never counted as refreshes at the token service, so the one counted
    // belongs to the final read.
    EXPECT_EQ(tokens.Refreshes(), 1);
}

} // namespace
