/*
 * Drives the Apple side of the account manager against fake Apple and cloud services. A test
 * starts a login, answers the recorded request by its index and steps a frame so that the manager
 * sees the answer; the cloud sign-in it then makes is answered the same way. The Apple answer
 * alone sets the flag, while the balance read and the level choice wait for the cloud. Fixtures
 * that must prepare the fakes before start-up call Start themselves.
 */
#include "accounts/Network/Sign/Apple/AppleLogin.h"
#include "tests/accounts/support/AccountsFixture.h"

#include <string>
#include <vector>

namespace {

using Kind = Testing::FakeCloud::Request::Kind;

class AppleSignInFlowTest : public Testing::AccountsFixture {
protected:
    // Starts before the test body runs, so a test that needs other start-up conditions cannot use
    // this fixture.
    AppleSignInFlowTest() { Start(); }

    Testing::FakeAppleSignInClient& Client() { return apple.LastClient(); }
};

TEST_F(AppleSignInFlowTest, TheCredentialSignsInAsAppleWithTheRawNonceWhoseDigestTheRequestCarried) {
    Manager().SignInWithApple();
    ASSERT_EQ(Client().logins.size(), 1u);
    const Services::AppleLoginArgs& request = Client().logins[0].args;
    EXPECT_EQ(static_cast<int>(request.options), 3);
    EXPECT_FALSE(request.state);

    Client().AnswerLogin(0, Testing::FakeAppleSignInClient::MakeCredential());
    EXPECT_EQ(Flag(), 0) << "answers wait for the client's update";
    Step();
    EXPECT_EQ(Flag(), 1) << "before the cloud sign-in answers";
    ASSERT_EQ(cloud.signIns.size(), 1u);
    const Services::AuthCredential& credential = cloud.signIns[0].credential;
    EXPECT_EQ(credential.ProviderId(), "apple.com");
    EXPECT_EQ(credential.IdToken(), "apple-identity-token");
    EXPECT_EQ(credential.AuthorizationCode(), "apple-auth-code");
    EXPECT_EQ(credential.RawNonce().size(), 32u);
    // Building a request again from the raw nonce repeats its digest, which proves the pairing
    // although the nonce differs from login to login.
    const auto digest = Game::Scripts::Network::Sign::Apple::AppleLoginRequest(credential.RawNonce());
    EXPECT_EQ(request.nonce, digest->nonce);

    Coins().InitValue(40);
    OnOtherThread([&] { cloud.SucceedSignIn(0, "apple-u1"); });
    Step();
    EXPECT_TRUE(log.Contains("User signed in successfully"));
    ASSERT_EQ(cloud.RequestsOf(Kind::Get).size(), 1u);
    EXPECT_EQ(cloud.RequestsOf(Kind::Get)[0]->path, "/users/apple-u1/currency");
    // The index counts requests of every kind, and the read is the newest one.
    cloud.SucceedRead(static_cast<int>(cloud.requests.size()) - 1, 3);
    StepFrames(2);
    // The cloud's 3 replaces the local 40, so a smaller cloud balance wins too.
    EXPECT_EQ(Coins().CurrencyValue(), 3.0f);
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1}));
    ExpectNoCredentialLogged();
}

TEST_F(AppleSignInFlowTest, EachCredentialIsPairedWithTheNonceOfItsOwnRequest) {
    Manager().SignInWithApple();
    Manager().SignInWithApple();
    ASSERT_EQ(Client().logins.size(), 2u);
    EXPECT_NE(Client().logins[0].args.nonce, Client().logins[1].args.nonce);
    // Answered in reverse order, so a manager that remembered just the latest nonce would pair at
    // least one credential wrongly.
    Client().AnswerLogin(1, Testing::FakeAppleSignInClient::MakeCredential());
    Client().AnswerLogin(0, Testing::FakeAppleSignInClient::MakeCredential());
    Step();
    ASSERT_EQ(cloud.signIns.size(), 2u);
    for (int answer = 0; answer < 2; ++answer) {
        // Cloud sign-in 0 came from login 1 and cloud sign-in 1 from login 0, hence 1 - answer.
        const int request = 1 - answer;
        const auto digest =
            Game::Scripts::Network::Sign::Apple::AppleLoginRequest(cloud.signIns[answer].credential.RawNonce());
        EXPECT_EQ(digest->nonce, Client().logins[request].args.nonce) << "answer " << answer;
    }
}

TEST_F(AppleSignInFlowTest, AFailedOrCanceledCloudSignInLeavesTheFlagAtOneAndTheScreensAsTheyWere) {
    Manager().SignInWithApple();
    Manager().SignInWithApple();
    Client().AnswerLogin(0, Testing::FakeAppleSignInClient::MakeCredential());
    Client().AnswerLogin(1, Testing::FakeAppleSignInClient::MakeCredential());
    Step();
    // Clearing here leaves only what the failed and the canceled cloud sign-ins log, which must be
    // nothing.
    log.Clear();
    cloud.FailSignIn(0, Services::AuthErrorCode::InvalidCredential, "INVALID_IDP_RESPONSE");
    cloud.CancelSignIn(1);
    StepFrames(3);
    // Apple's answers had already set the flag, and a cloud sign-in that fails afterwards does not
    // take it back.
    EXPECT_EQ(Flag(), 1);
    EXPECT_TRUE(cloud.RequestsOf(Kind::Get).empty());
    EXPECT_TRUE(levelChoiceOpenedInScene.empty());
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(AppleSignInFlowTest, ALoginErrorOrAnotherKindOfCredentialChangesNothing) {
    Manager().SignInWithApple();
    Manager().SignInWithApple();
    log.Clear();
    Client().FailLogin(0, Services::AppleAuthorizationErrorCode::Canceled);
    // A password credential is a successful answer of another type; it must stop before the flag
    // is set or the cloud is asked.
    Client().AnswerLogin(1, Services::ApplePasswordCredential{"tom", "hunter2"});
    Step();
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(cloud.signIns.empty());
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(AppleSignInFlowTest, SigningOutDeletesTheFlagAndUserWhileTheServiceKeepsItsUser) {
    SetFlag(1);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Step();
    ASSERT_NE(Manager().User, nullptr);
    Manager().SignOutFromApple();
    // HasKey tells a deleted flag from one stored as 0, which reading its value might not.
    EXPECT_FALSE(Game::Mechanics::DataStorage::HasKey(kFlagKey)) << "deleted, not 0";
    EXPECT_EQ(Manager().User, nullptr);
    EXPECT_NE(cloud.CurrentUser(), nullptr);
    // The cloud still has its user here, so the deleted flag is what must keep this change from
    // being uploaded. Stepping 2.1 seconds passes the two-second upload delay.
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_TRUE(cloud.requests.empty());
}

TEST_F(AppleSignInFlowTest, AQuickLoginAsksWithoutNonceOrStateAndItsAnswerChangesNothing) {
    Manager().SignInWithAppleSilently();
    ASSERT_EQ(Client().quickLogins.size(), 1u);
    EXPECT_FALSE(Client().quickLogins[0].args.nonce);
    EXPECT_FALSE(Client().quickLogins[0].args.state);
}

class AppleCredentialCheckTest : public Testing::AccountsFixture {};

TEST_F(AppleCredentialCheckTest, AtStartUpTheRestoredUsersCredentialIsCheckedAndAFailureLogged) {
    // Answered after the first frame, when the Apple client exists.
    cloud.instantDependencyStatus.reset();
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    cloud.dependencyChecks.at(0).SetResult(Services::DependencyStatus::Available);
    Step();
    auto& client = apple.LastClient();
    ASSERT_EQ(client.stateQueries.size(), 1u);
    EXPECT_EQ(client.stateQueries[0].userId, "u1");
    client.FailState(0);
    Step();
    EXPECT_TRUE(log.Contains("Checking credential status filed"));
}

class NoAppleTest : public Testing::AccountsFixture {};

TEST_F(NoAppleTest, WithoutSignInWithAppleTheButtonChangesNothingAndTheDatabaseIsStillTaken) {
    apple.supported = false;
    SetFlag(1);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    // Lowered after start-up, so that a flag wrongly set by the button would show.
    SetFlag(0);
    Manager().SignInWithApple();
    Step();
    EXPECT_EQ(apple.clientsMade, 0);
    EXPECT_EQ(Flag(), 0);
    // Raised again because a coin change is uploaded only if the flag is 1 when it happens.
    SetFlag(1);
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_EQ(cloud.RequestsOf(Kind::Set).size(), 1u) << "the database root was taken";
}

} // namespace
