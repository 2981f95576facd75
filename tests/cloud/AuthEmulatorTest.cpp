#include "platform/curlhttp/CurlTransport.h"
#include "platform/firebase/AuthSession.h"
#include "platform/http/Encoding.h"

#include "tests/support/AuthEmulator.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemorySessionStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Services::Firebase;
using Testing::AuthEmulator;

/// The claims of an ID token the emulator issued (an unsigned JWT).
nlohmann::json ClaimsOf(const std::string& idToken) {
    const std::size_t first = idToken.find('.');
    const std::size_t second = idToken.find('.', first + 1);
    const auto bytes = Services::Http::Base64UrlDecode(idToken.substr(first + 1, second - first - 1));
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

class AuthEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AuthEmulator::Running());
        AuthEmulator::Reset();
    }

    template <class T, class Call>
    RestOutcome<T> Await(Call call) {
        std::optional<RestOutcome<T>> outcome;
        call([&](RestOutcome<T> result) { outcome = std::move(result); });
        EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return outcome.has_value(); }));
        return outcome.value_or(RestOutcome<T>::Failed({}));
    }
    RestOutcome<AuthUser> SignIn(AuthSession& into, const IdpCredential& credential) {
        return Await<AuthUser>([&](auto done) { into.SignIn(credential, std::move(done)); });
    }
    RestOutcome<std::string> Token(AuthSession& of, bool refreshed = false) {
        return Await<std::string>([&](auto done) {
            refreshed ? of.WithRefreshedIdToken(std::move(done)) : of.WithIdToken(std::move(done));
        });
    }

    Engine::MainThreadQueue queue;
    Services::Http::CurlTransport transport{queue};
    AuthRestClient client{transport, AuthEmulator::Settings()};
    Testing::MemorySessionStore store;
    AuthSession session{client, store};
};

TEST_F(AuthEmulatorTest, AGoogleIdTokenSignsInTheSameUserEveryTimeAndIsKeptForTheNextRun) {
    std::vector<std::optional<AuthUser>> seenAtChange;
    session.StateChanged.Subscribe([&] { seenAtChange.push_back(session.CurrentUser()); });
    const IdpCredential google{"google.com", AuthEmulator::ProviderToken("g-100", "cat@example.com", "Tom"), ""};

    const auto first = SignIn(session, google);
    ASSERT_TRUE(first.Ok()) << first.error.message;
    EXPECT_FALSE(first.value->userId.empty());
    EXPECT_EQ(first.value->email, "cat@example.com");
    EXPECT_EQ(first.value->providerId, "google.com");
    EXPECT_EQ(session.CurrentUser(), first.value);
    ASSERT_EQ(seenAtChange.size(), 1u) << "the state changes before the sign-in completes";
    EXPECT_EQ(seenAtChange[0], first.value);
    ASSERT_TRUE(store.kept);
    EXPECT_EQ(store.kept->userId, first.value->userId);
    EXPECT_FALSE(store.kept->refreshToken.empty());

    const auto again = SignIn(session, google);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.value->userId, first.value->userId);

    // The next run: the kept session is the current user before any request.
    Testing::MemorySessionStore nextRun(*store.kept);
    AuthSession restored(client, nextRun);
    restored.Restore([] {});
    EXPECT_EQ(restored.CurrentUser(), first.value);
    const auto profile = Await<AccountProfile>([&](auto done) { restored.Lookup(std::move(done)); });
    ASSERT_TRUE(profile.Ok()) << profile.error.message;
    EXPECT_EQ(profile.value->userId, first.value->userId);
    EXPECT_EQ(profile.value->email, "cat@example.com");
}

TEST_F(AuthEmulatorTest, AnAppleIdentityTokenWithItsRawNonceSignsInAnotherUser) {
    const auto google = SignIn(session, {"google.com", AuthEmulator::ProviderToken("same-sub", "a@example.com"), ""});
    const auto apple = SignIn(session, {"apple.com", AuthEmulator::ProviderToken("same-sub", "b@example.com"),
                                        "0123456789ABCDEFGHIJKLMNOPQRSTUV"});
    ASSERT_TRUE(google.Ok() && apple.Ok()) << apple.error.message;
    EXPECT_EQ(apple.value->providerId, "apple.com");
    EXPECT_NE(apple.value->userId, google.value->userId);
    EXPECT_EQ(session.CurrentUser(), apple.value);
}

TEST_F(AuthEmulatorTest, ARefreshedIdTokenBelongsToTheSameUser) {
    const auto user = SignIn(session, {"google.com", AuthEmulator::ProviderToken("g-200", "x@example.com"), ""});
    ASSERT_TRUE(user.Ok());
    const auto held = Token(session);
    const auto renewed = Token(session, true);
    ASSERT_TRUE(held.Ok() && renewed.Ok()) << renewed.error.message;
    EXPECT_EQ(ClaimsOf(*held.value)["user_id"], user.value->userId);
    EXPECT_EQ(ClaimsOf(*renewed.value)["user_id"], user.value->userId);
    EXPECT_EQ(ClaimsOf(*renewed.value)["firebase"]["sign_in_provider"], "google.com");
}

TEST_F(AuthEmulatorTest, ADeletedAccountIsSignedOutForgottenAndItsKeptSessionNoLongerWorks) {
    ASSERT_TRUE(SignIn(session, {"google.com", AuthEmulator::ProviderToken("g-300", "gone@example.com"), ""}).Ok());
    const StoredSession kept = *store.kept;

    const auto deleted = Await<Done>([&](auto done) { session.DeleteAccount(std::move(done)); });
    ASSERT_TRUE(deleted.Ok()) << deleted.error.message;
    EXPECT_FALSE(session.CurrentUser());
    EXPECT_FALSE(store.kept);

    Testing::MemorySessionStore nextRun(kept);
    AuthSession stale(client, nextRun);
    stale.Restore([] {});
    const auto token = Token(stale);
    EXPECT_FALSE(token.Ok());
    EXPECT_EQ(token.error.code, "INVALID_REFRESH_TOKEN");
    EXPECT_FALSE(stale.CurrentUser());
    EXPECT_FALSE(nextRun.kept);
}

TEST_F(AuthEmulatorTest, ARejectedTokenFailsWithTheServicesCodeAndIsNotQuotedBack) {
    const std::string garbage = "not-a-token-5b1f";
    const auto outcome = SignIn(session, {"google.com", garbage, ""});
    ASSERT_FALSE(outcome.Ok());
    EXPECT_EQ(outcome.error.status, 400);
    EXPECT_EQ(outcome.error.code, "INVALID_IDP_RESPONSE");
    EXPECT_EQ(outcome.error.message.find(garbage), std::string::npos) << outcome.error.message;
    EXPECT_FALSE(session.CurrentUser());
    EXPECT_FALSE(store.kept);
}

TEST_F(AuthEmulatorTest, SigningOutForgetsTheUserAndTheKeptSessionAtOnce) {
    ASSERT_TRUE(SignIn(session, {"google.com", AuthEmulator::ProviderToken("g-400", "out@example.com"), ""}).Ok());
    int changes = 0;
    session.StateChanged.Subscribe([&] { ++changes; });
    session.SignOut();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(session.CurrentUser());
    EXPECT_FALSE(store.kept);
    EXPECT_EQ(Token(session).error.code, "NO_CURRENT_USER");
}

} // namespace
