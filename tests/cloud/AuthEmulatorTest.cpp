/*
 * Runs the real Firebase client over curl against the authentication emulator and checks how
 * accounts and sessions behave. Calls are asynchronous: their answers arrive through the
 * main-thread queue, so the helpers pump that queue until a task or callback is done. The session
 * store lives in memory, and a later run of the game is imitated by building a second client on a
 * copy of the kept session. The client restores such a session during its dependency check, which
 * therefore has to finish before the current user is looked at.
 */
#include "tests/support/AuthEmulator.h"

#include "platform/curlhttp/CurlTransport.h"
#include "platform/engine/Log.h"
#include "platform/firebase/FirebaseCloud.h"
#include "platform/http/Encoding.h"
#include "tests/support/MemorySessionStore.h"
#include "tests/support/TaskPump.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Services::Firebase;
using Services::AuthCredential;
using Services::AuthErrorCode;
using Services::CloudUserRef;
using Testing::AuthEmulator;
using Testing::Await;
using Testing::InnerCode;

/// The claims of an ID token the emulator issued (an unsigned JWT).
nlohmann::json ClaimsOf(const std::string& idToken) {
    // With exceptions turned off, text that is not JSON gives a discarded value instead of a
    // throw.
    return nlohmann::json::parse(Services::Http::JwtClaimsText(idToken), nullptr, false);
}

class AuthEmulatorTest : public ::testing::Test {
protected:
    // Accounts left by an earlier test are cleared first, so each test can reuse subjects and
    // addresses.
    AuthEmulatorTest() {
        if (AuthEmulator::Running()) {
            AuthEmulator::Reset();
        }
        EXPECT_EQ(Await(queue, cloud.CheckDependencies()).Result(), Services::DependencyStatus::Available);
    }

    /// The emulator as the settings name it, with a database that is never reached here.
    static FirebaseSettings Settings() { return AuthEmulator::Settings("https://pounce-test.invalid"); }

    // A failure is recorded without ending the test and gives null, so callers assert on the
    // result before using it. The fault is read only when there is one, as a canceled task has
    // none.
    CloudUserRef SignIn(FirebaseCloud& into, const AuthCredential& credential) {
        const auto task = Await(queue, into.SignInWithCredential(credential));
        EXPECT_TRUE(task.IsSucceeded()) << (task.IsFaulted() ? task.GetFault().text : "canceled");
        return task.IsSucceeded() ? task.Result() : nullptr;
    }
    template <class T>
    RestOutcome<T> Outcome(std::function<void(std::function<void(RestOutcome<T>)>)> call) {
        // Turns a callback into a return value: the call is started, then the queue is pumped
        // until the callback has filled the local. If the wait gives up, the test is marked failed
        // and an empty failure is returned.
        std::optional<RestOutcome<T>> outcome;
        call([&](RestOutcome<T> result) { outcome = std::move(result); });
        EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return outcome.has_value(); }));
        return outcome.value_or(RestOutcome<T>::Failed({}));
    }

    // Declared first, so the capture is in place before the client is built and its lines are
    // recorded too.
    Engine::LogCapture log;
    Engine::MainThreadQueue queue;
    Services::Http::CurlTransport transport{queue};
    Testing::MemorySessionStore store;
    FirebaseCloud cloud{transport, store, Settings()};
};

TEST_F(AuthEmulatorTest, AGoogleIdTokenSignsInOneUserObjectThatTheNextRunFindsAtStartUp) {
    std::vector<CloudUserRef> seenAtChange;
    // The user is read inside the handler, which shows that CurrentUser is already set when
    // handlers run.
    cloud.AddStateChangedHandler([&] { seenAtChange.push_back(cloud.CurrentUser()); });
    const auto google = AuthCredential::Google(AuthEmulator::ProviderToken("g-100", "cat@example.com", "Tom"));

    const CloudUserRef user = SignIn(cloud, google);
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->UserId.empty());
    EXPECT_EQ(user->Email, "cat@example.com");
    EXPECT_EQ(cloud.CurrentUser(), user);
    ASSERT_EQ(seenAtChange.size(), 1u) << "the state changes before the sign-in completes";
    EXPECT_EQ(seenAtChange[0], user);
    ASSERT_TRUE(store.kept);
    EXPECT_EQ(store.kept->userId, user->UserId);
    EXPECT_FALSE(store.kept->refreshToken.empty());

    // Compares pointers, not ids. Signing in again as the same user is no change of state, so the
    // handler count stays at 1.
    EXPECT_EQ(SignIn(cloud, google), user) << "the same user, the same object";
    EXPECT_EQ(seenAtChange.size(), 1u);

    // The next run: the kept session is the current user once the check is done.
    Testing::MemorySessionStore nextRun(*store.kept);
    FirebaseCloud restarted(transport, nextRun, Settings());
    // The stored session alone is not enough; there is no user until the check has completed.
    EXPECT_FALSE(restarted.CurrentUser());
    Await(queue, restarted.CheckDependencies());
    ASSERT_TRUE(restarted.CurrentUser());
    EXPECT_EQ(restarted.CurrentUser()->UserId, user->UserId);
    EXPECT_EQ(restarted.CurrentUser()->Email, "cat@example.com");

    // A lookup has to be answered by the service, so it shows that the restored session still
    // works and was not merely read back from the store.
    const auto profile = Outcome<AccountProfile>([&](auto done) { restarted.Session().Lookup(std::move(done)); });
    ASSERT_TRUE(profile.Ok()) << profile.error.message;
    EXPECT_EQ(profile.value->userId, user->UserId);
    EXPECT_EQ(profile.value->email, "cat@example.com");
}

TEST_F(AuthEmulatorTest, AnAppleIdentityTokenWithItsRawNonceSignsInAUserOfItsOwn) {
    // Both providers report the same subject, so differing user ids show that accounts are kept
    // apart by provider. The addresses differ as well, which rules out a match by email.
    const CloudUserRef google = SignIn(cloud, AuthCredential::Google(AuthEmulator::ProviderToken("sub", "a@x.org")));
    const CloudUserRef apple =
        SignIn(cloud, AuthCredential::OAuth("apple.com", AuthEmulator::ProviderToken("sub", "b@x.org"),
                                            "0123456789ABCDEFGHIJKLMNOPQRSTUV", "apple-authorization-code"));
    ASSERT_TRUE(google && apple);
    EXPECT_NE(apple->UserId, google->UserId);
    EXPECT_EQ(cloud.CurrentUser(), apple);
    EXPECT_EQ(store.kept->providerId, "apple.com");
}

TEST_F(AuthEmulatorTest, ARefreshedIdTokenBelongsToTheSameUser) {
    const CloudUserRef user = SignIn(cloud, AuthCredential::Google(AuthEmulator::ProviderToken("g-2", "x@x.org")));
    ASSERT_TRUE(user);
    // The first call takes the token at hand, the second forces a renewal. The two are compared
    // only by their claims, not with each other.
    const auto held = Outcome<std::string>([&](auto done) { cloud.Session().WithIdToken(std::move(done)); });
    const auto renewed =
        Outcome<std::string>([&](auto done) { cloud.Session().WithRefreshedIdToken(std::move(done)); });
    ASSERT_TRUE(held.Ok() && renewed.Ok()) << renewed.error.message;
    EXPECT_EQ(ClaimsOf(*held.value)["user_id"], user->UserId);
    EXPECT_EQ(ClaimsOf(*renewed.value)["user_id"], user->UserId);
    EXPECT_EQ(ClaimsOf(*renewed.value)["firebase"]["sign_in_provider"], "google.com");
    EXPECT_EQ(cloud.CurrentUser(), user) << "a refresh keeps the user object";
    // Each of the three tokens is searched for in each captured line, those from the sign-in
    // included.
    for (const std::string& secret : {*held.value, *renewed.value, store.kept->refreshToken}) {
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << "a token in the log: " << line;
        }
    }
}

TEST_F(AuthEmulatorTest, ADeletedAccountIsSignedOutForgottenAndItsKeptSessionNoLongerWorks) {
    ASSERT_TRUE(SignIn(cloud, AuthCredential::Google(AuthEmulator::ProviderToken("g-3", "gone@x.org"))));
    // Copied now because deleting the account empties the store.
    const StoredSession kept = *store.kept;

    const auto deleted = Await(queue, cloud.DeleteCurrentUser());
    ASSERT_TRUE(deleted.IsSucceeded()) << deleted.GetFault().text;
    EXPECT_FALSE(cloud.CurrentUser());
    EXPECT_FALSE(store.kept);
    EXPECT_EQ(InnerCode(Await(queue, cloud.DeleteCurrentUser())), static_cast<int>(AuthErrorCode::NoSignedInUser));

    // Puts the old session back as if the deletion had happened elsewhere. The refused refresh
    // token then makes the client drop both the user and the stored session.
    Testing::MemorySessionStore nextRun(kept);
    FirebaseCloud stale(transport, nextRun, Settings());
    Await(queue, stale.CheckDependencies());
    const auto token = Outcome<std::string>([&](auto done) { stale.Session().WithIdToken(std::move(done)); });
    EXPECT_EQ(token.error.code, "INVALID_REFRESH_TOKEN");
    EXPECT_FALSE(stale.CurrentUser());
    EXPECT_FALSE(nextRun.kept);
}

TEST_F(AuthEmulatorTest, ARejectedTokenFaultsAsAnInvalidCredentialWithoutQuotingIt) {
    // A distinctive text, so that finding it in the outer fault or in the inner message can only
    // mean the token was quoted.
    const std::string garbage = "not-a-token-5b1f";
    const auto task = Await(queue, cloud.SignInWithCredential(AuthCredential::Google(garbage)));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(InnerCode(task), static_cast<int>(AuthErrorCode::InvalidCredential));
    EXPECT_EQ(task.GetFault().text.find(garbage), std::string::npos) << task.GetFault().text;
    EXPECT_EQ(task.GetFault().inner->message.find(garbage), std::string::npos);
    EXPECT_FALSE(cloud.CurrentUser());
    EXPECT_FALSE(store.kept);
}

TEST_F(AuthEmulatorTest, SigningOutForgetsTheUserAndTheKeptSessionAtOnce) {
    ASSERT_TRUE(SignIn(cloud, AuthCredential::Google(AuthEmulator::ProviderToken("g-4", "out@x.org"))));
    int changes = 0;
    // Added after the sign-in, so only the sign-out is counted.
    const auto id = cloud.AddStateChangedHandler([&] { ++changes; });
    cloud.SignOut();
    // Nothing is awaited or pumped after SignOut, so the handler call and the emptied store must
    // come before it returns.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(cloud.CurrentUser());
    EXPECT_FALSE(store.kept);
    cloud.RemoveStateChangedHandler(id);
    // This sign-in does change the state, so an unchanged count shows that the handler is gone.
    ASSERT_TRUE(SignIn(cloud, AuthCredential::Google(AuthEmulator::ProviderToken("g-4", "out@x.org"))));
    EXPECT_EQ(changes, 1) << "a removed handler is not called again";
}

} // namespace
