/*
 * Drives the Firebase database client through the game's own reference interface, over the curl
 * transport, against a fake token service and a fake database. The dependency check takes up the
 * session kept in the store; a request then gets an ID token in exchange for the refresh token and
 * goes to the database. Await works the main-thread queue until a task has ended. The tests
 * compare the outcome with what the database holds, the calls it noted and the number of token
 * refreshes.
 */
#include "platform/curlhttp/CurlTransport.h"
#include "platform/firebase/FirebaseCloud.h"
#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/FakeTokenService.h"
#include "tests/support/MemorySessionStore.h"
#include "tests/support/TaskPump.h"

#include <gtest/gtest.h>

namespace {

using namespace Services::Firebase;
using nlohmann::json;
using Services::DatabaseErrorCode;
using Services::DatabaseReference;
using Testing::Await;
using Testing::InnerCode;

/// The database through the game's interface, as a user signed in in an
/// earlier run ("u1", whose kept refresh token is "r1").
class FirebaseDatabaseTest : public ::testing::Test {
protected:
    // The kept session becomes the current user through the dependency check, so that is awaited
    // first. These are EXPECTs because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    FirebaseDatabaseTest() {
        EXPECT_TRUE(Await(queue, cloud.CheckDependencies()).IsSucceeded());
        EXPECT_TRUE(cloud.CurrentUser());
    }

    FirebaseSettings Settings() const {
        FirebaseSettings settings;
        settings.apiKey = "test-key";
        settings.tokenUrl = tokens.Url();
        // The slash at the end is deliberate: joining the address and a path has to cope with one.
        settings.databaseUrl = database.Url() + "/";
        settings.timeout = std::chrono::seconds(5);
        return settings;
    }
    DatabaseReference Currency(const char* user = "u1") {
        return cloud.RootReference().Child("users").Child(user).Child("currency");
    }

    // The clock the cloud reads. Tests move it forward by hand, so a token can grow old without
    // any waiting.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    // The order of the members matters from here on: the transport takes the queue, and the cloud
    // takes the transport and the store and reads both fakes' addresses through Settings(). The
    // cloud is therefore built last and destroyed first.
    Engine::MainThreadQueue queue;
    Services::Http::CurlTransport transport{queue};
    Testing::FakeTokenService tokens{"u1", "r1"};
    Testing::FakeRealtimeDatabase database;
    Testing::MemorySessionStore store{StoredSession{"u1", "cat@example.com", "Cat", "google.com", "r1"}};
    FirebaseCloud cloud{transport, store, Settings(), [this] { return now; }};
};

TEST_F(FirebaseDatabaseTest, SetsReadsAndRemovesAValueAndAnAbsentOneReadsNull) {
    const auto absent = Await(queue, Currency().GetValueAsync());
    ASSERT_TRUE(absent.IsSucceeded());
    EXPECT_FALSE(absent.Result().Exists());

    // 12.5 has an exact binary form, so the float still equals the double in the JSON after the
    // trip.
    ASSERT_TRUE(Await(queue, Currency().SetValueAsync(12.5f)).IsSucceeded());
    EXPECT_EQ(database.ValueAt("users/u1/currency"), json(12.5));
    EXPECT_EQ(Await(queue, Currency().GetValueAsync()).Result().value, json(12.5));
    EXPECT_EQ(Await(queue, cloud.RootReference().Child("users").Child("u1").GetValueAsync()).Result().value,
              json({{"currency", 12.5}}));

    // Removing the user's node takes the currency below it along, which the read two lines on
    // confirms.
    ASSERT_TRUE(Await(queue, cloud.RootReference().Child("users").Child("u1").RemoveValueAsync()).IsSucceeded());
    EXPECT_EQ(database.ValueAt("users/u1"), json(nullptr));
    EXPECT_FALSE(Await(queue, Currency().GetValueAsync()).Result().Exists());
    EXPECT_TRUE(Await(queue, Currency().RemoveValueAsync()).IsSucceeded()) << "removing what is not there";

    EXPECT_EQ(tokens.Refreshes(), 1) << "the restored session's ID token is fetched once, then reused";
    for (const auto& call : database.Calls()) {
        EXPECT_FALSE(call.idToken.empty()) << call.method << " " << call.path;
    }
}

TEST_F(FirebaseDatabaseTest, KeysTravelAsOneSegmentEachWhateverTheyHold) {
    // Sent raw, these characters would change the request: "?" starts a query, "&" splits one, and
    // "%2F" would be decoded to a slash and make two segments. The percent sign has to be escaped
    // as well for the key to arrive as it was.
    const auto node = cloud.RootReference().Child("users").Child("u1").Child("caf\xC3\xA9 & ?x=1%2F");
    ASSERT_TRUE(Await(queue, node.SetValueAsync("v")).IsSucceeded());
    EXPECT_EQ(database.ValueAt("users/u1/caf\xC3\xA9 & ?x=1%2F"), json("v"));
}

TEST_F(FirebaseDatabaseTest, ATokenTurnedDownIsRenewedOnceAndTheRequestSentAgain) {
    ASSERT_TRUE(Await(queue, Currency().SetValueAsync(3)).IsSucceeded());
    // Takes back just the ID token last used; the refresh token still works, so a new one can be
    // had.
    database.RevokeToken(database.Calls().back().idToken);

    ASSERT_TRUE(Await(queue, Currency().SetValueAsync(4)).IsSucceeded());
    EXPECT_EQ(database.ValueAt("users/u1/currency"), json(4));
    EXPECT_EQ(tokens.Refreshes(), 2);
    auto calls = database.Calls();
    // The first write, the second one turned down, and its repeat with the new token.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[1].idToken, calls[2].idToken);

    // Turned down with the fresh token too (another user's node): one
    // renewal, no third attempt.
    const auto refused = Await(queue, Currency("u2").SetValueAsync(1));
    EXPECT_EQ(InnerCode(refused), static_cast<int>(DatabaseErrorCode::PermissionDenied));
    // One refresh more than before and two calls more: the refused attempt and its single repeat.
    EXPECT_EQ(tokens.Refreshes(), 3);
    EXPECT_EQ(database.Calls().size(), 5u);
}

TEST_F(FirebaseDatabaseTest, TheTokenIsRenewedFiveMinutesBeforeItExpiresAndOnceForRequestsThatWaitTogether) {
    // All three are started before the queue is worked, so they need a token while none has
    // arrived and have to share one refresh.
    const auto first = Currency().GetValueAsync();
    const auto second = Currency().SetValueAsync(2);
    const auto third = Currency().GetValueAsync();
    Await(queue, first);
    Await(queue, second);
    Await(queue, third);
    EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded() && third.IsSucceeded());
    EXPECT_EQ(tokens.Refreshes(), 1);

    // A token that lasts an hour is due for renewal at 55 minutes: at 54 it is still used, at 56 a
    // new one is fetched.
    now += std::chrono::minutes(54);
    ASSERT_TRUE(Await(queue, Currency().GetValueAsync()).IsSucceeded());
    EXPECT_EQ(tokens.Refreshes(), 1);
    now += std::chrono::minutes(2);
    ASSERT_TRUE(Await(queue, Currency().GetValueAsync()).IsSucceeded());
    EXPECT_EQ(tokens.Refreshes(), 2);
}

TEST_F(FirebaseDatabaseTest, ServerErrorsTimeoutsAndGarbledAnswersFaultWithoutNamingTheToken) {
    FirebaseSettings impatient = Settings();
    // Short enough for the "too slow" case, whose answer takes 1.5 seconds, to run out of time.
    impatient.timeout = std::chrono::milliseconds(300);
    FirebaseCloud hurried(transport, store, impatient);
    Await(queue, hurried.CheckDependencies());
    ASSERT_TRUE(Await(queue, hurried.RootReference().Child("users").Child("u1").SetValueAsync(1)).IsSucceeded());
    // The token really in use, so that the fault texts below can be searched for it.
    const std::string token = database.Calls().back().idToken;

    using Fault = Testing::FakeRealtimeDatabase::Fault;
    struct Case {
        const char* what;
        Fault fault;
        DatabaseErrorCode code;
        // Left empty where the wording is not checked.
        std::string message;
    };
    // The message is the server's own, whether "error" is a text or an object with a message. If
    // the body is not JSON, or its text quotes the token, the HTTP status stands in. Status 403
    // alone maps to PermissionDenied, and a 200 whose body cannot be parsed is still a fault.
    const Case cases[] = {
        {"text error", Fault{500, R"({"error":"Internal server error"})"}, DatabaseErrorCode::OperationFailed,
         "Internal server error"},
        {"object error", Fault{503, R"({"error":{"code":503,"message":"UNAVAILABLE : later"}})"},
         DatabaseErrorCode::OperationFailed, "UNAVAILABLE : later"},
        {"not JSON", Fault{502, "<html>Bad gateway</html>"}, DatabaseErrorCode::OperationFailed, "HTTP status 502"},
        {"quotes the token", Fault{400, json({{"error", "bad auth " + token}}).dump()},
         DatabaseErrorCode::OperationFailed, "HTTP status 400"},
        {"forbidden", Fault{403, R"({"error":"Permission denied"})"}, DatabaseErrorCode::PermissionDenied,
         "Permission denied"},
        {"garbled value", Fault{200, "{not json"}, DatabaseErrorCode::OperationFailed, "the value read is not JSON"},
        {"too slow", Fault{200, "1", std::chrono::milliseconds(1500)}, DatabaseErrorCode::NetworkError, ""},
    };
    for (const Case& c : cases) {
        // The fault answers the next request alone, so it is set anew right before each read.
        database.FailNext(c.fault);
        const auto read = Await(queue, hurried.RootReference().Child("users").Child("u1").GetValueAsync());
        ASSERT_TRUE(read.IsFaulted()) << c.what;
        const auto& fault = read.GetFault();
        ASSERT_TRUE(fault.inner) << c.what;
        EXPECT_EQ(fault.inner->code, c.code) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(fault.inner->message, c.message) << c.what;
        }
        EXPECT_EQ(fault.text.find(token), std::string::npos) << c.what;
        EXPECT_EQ(fault.inner->message.find(token), std::string::npos) << c.what;
    }
    // The failed reads left the value from the first write untouched.
    EXPECT_EQ(database.ValueAt("users/u1"), json(1));
}

TEST_F(FirebaseDatabaseTest, AWriteIsDoneOnlyWhenTheDatabaseAnswersWithTheValueWritten) {
    using Fault = Testing::FakeRealtimeDatabase::Fault;
    struct Case {
        const char* what;
        Fault answer;
        bool done;
    };
    // Numbers are compared by value, so 12 and 12.0 are the same although JSON reads one as an
    // integer and the other as a fraction. A status of 200 is not enough by itself: an empty,
    // unreadable or different answer makes the write fail.
    const Case cases[] = {
        {"the value", Fault{200, "12.0"}, true},
        {"the same number written without a fraction", Fault{200, "12"}, true},
        {"another value", Fault{200, "7"}, false},
        {"not JSON", Fault{200, "{not json"}, false},
        {"nothing", Fault{200, ""}, false},
    };
    for (const Case& c : cases) {
        database.FailNext(c.answer);
        const auto write = Await(queue, Currency().SetValueAsync(12.0f));
        EXPECT_EQ(write.IsSucceeded(), c.done) << c.what;
        if (!c.done) {
            ASSERT_TRUE(write.IsFaulted() && write.GetFault().inner) << c.what;
            EXPECT_EQ(write.GetFault().inner->code, DatabaseErrorCode::OperationFailed) << c.what;
        }
    }
}

TEST_F(FirebaseDatabaseTest, NoServerABadAddressOrNoDatabaseFailWithoutHarm) {
    FirebaseSettings nowhere = Settings();
    // Nobody listens on this port, so the request fails at the connection and not with an answer.
    nowhere.databaseUrl = "http://127.0.0.1:" + std::to_string(Testing::UnusedLoopbackPort());
    FirebaseCloud unreachable(transport, store, nowhere);
    Await(queue, unreachable.CheckDependencies());
    const auto write = Await(queue, unreachable.RootReference().Child("users").Child("u1").SetValueAsync(1));
    EXPECT_EQ(InnerCode(write), static_cast<int>(DatabaseErrorCode::NetworkError));

    FirebaseSettings plain = Settings();
    // An unencrypted address outside this machine gives no valid root, while the same scheme on
    // the loopback address above gets as far as the connection.
    plain.databaseUrl = "http://pounce.example.com";
    FirebaseCloud insecure(transport, store, plain);
    const auto root = insecure.RootReference();
    EXPECT_FALSE(root.IsValid());
    // Read without Await: the task has already failed when it is handed back.
    EXPECT_EQ(InnerCode(root.Child("users").GetValueAsync()), static_cast<int>(DatabaseErrorCode::InvalidPath));

    // A missing address is told apart from a bad one: the check reports that nothing is set up,
    // and requests fail as Unavailable, not as InvalidPath.
    FirebaseSettings none = Settings();
    none.databaseUrl.clear();
    FirebaseCloud notSetUp(transport, store, none);
    EXPECT_EQ(Await(queue, notSetUp.CheckDependencies()).Result(), Services::DependencyStatus::UnavailableNotSetUp);
    EXPECT_EQ(InnerCode(Await(queue, notSetUp.RootReference().Child("users").GetValueAsync())),
              static_cast<int>(DatabaseErrorCode::Unavailable));
    EXPECT_TRUE(database.Calls().empty());
}

TEST_F(FirebaseDatabaseTest, AKeptSessionTheServiceNoLongerTakesEndsAndItsRequestsAreRefused) {
    // Changed in the store before the second cloud is made, so that cloud starts from a refresh
    // token the service turns down.
    store.kept->refreshToken = "revoked";
    FirebaseCloud stale(transport, store, Settings());
    Await(queue, stale.CheckDependencies());
    // The check alone does not end the session; that happens once a request needs an ID token.
    ASSERT_TRUE(stale.CurrentUser());
    int changes = 0;
    // Added after the check, so the one change counted is the session's end.
    stale.AddStateChangedHandler([&] { ++changes; });

    const auto write = Await(queue, stale.RootReference().Child("users").Child("u1").SetValueAsync(5));
    EXPECT_EQ(InnerCode(write), static_cast<int>(DatabaseErrorCode::PermissionDenied));
    EXPECT_FALSE(stale.CurrentUser());
    // The store is cleared too, or the next start would bring back the same dead session.
    EXPECT_FALSE(store.kept);
    EXPECT_EQ(changes, 1);
    // Without an ID token the write never went out, although a user was signed in when it was
    // made.
    EXPECT_TRUE(database.Calls().empty());

    // Nobody signed in now: sent unsigned, for the rules to turn down.
    EXPECT_EQ(InnerCode(Await(queue, stale.RootReference().Child("users").Child("u1").GetValueAsync())),
              static_cast<int>(DatabaseErrorCode::PermissionDenied));
    ASSERT_EQ(database.Calls().size(), 1u);
    EXPECT_TRUE(database.Calls()[0].idToken.empty());
}

TEST_F(FirebaseDatabaseTest, ABackendShutDownCancelsItsRunningTasks) {
    // Held by pointer so that it can be destroyed while its read is still running.
    auto shortLived = std::make_unique<FirebaseCloud>(transport, store, Settings());
    Await(queue, shortLived->CheckDependencies());
    // The answer is held back for 300 ms, so the read has not finished when the cloud goes away.
    database.FailNext({200, "1", std::chrono::milliseconds(300)});
    const auto read = shortLived->RootReference().Child("users").Child("u1").GetValueAsync();
    shortLived.reset();
    // The queue is not worked in between, so the cancelling has to happen within the destruction
    // itself.
    EXPECT_TRUE(read.IsCanceled());
}

} // namespace
