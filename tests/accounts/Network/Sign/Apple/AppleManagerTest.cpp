/*
 * Takes AppleManager through logins answered by a fake Apple client, whose credentials it passes
 * on to the fake cloud. The fixture starts the world and makes the component while it is being
 * constructed, so a test body begins with a ready manager and an empty log. Answers are given by
 * index, with a Step after Apple's before the results are checked.
 */
#include "accounts/Network/Sign/Apple/AppleManager.h"

#include "tests/accounts/support/AccountsFixture.h"

#include <string>
#include <vector>

namespace {

using Game::Scripts::Network::Sign::Apple::AppleManager;

class AppleManagerTest : public Testing::AccountsFixture {
protected:
    // The member is a reference, so the world has to be started within the initializer list.
    // Clearing the log afterwards lets a test compare its whole content.
    AppleManagerTest() : manager(StartWithAppleManager()) { log.Clear(); }

    // Runs before any test body, so a service setting that Start depends on cannot be made in the
    // body.
    AppleManager& StartWithAppleManager() {
        Start();
        auto& component = Make("apple manager").AddComponent<AppleManager>();
        Step(); // its first frame makes its client
        return component;
    }

    // The account manager gets an Apple client during Start, before this component makes its own,
    // so the last one is the component's.
    Testing::FakeAppleSignInClient& Client() { return apple.LastClient(); }

    AppleManager& manager;
};

TEST_F(AppleManagerTest, LogsTheCredentialButNeverItsTokensAndSignsInWithoutTouchingFlagCoinsOrScreens) {
    manager.SignInWithApple();
    ASSERT_EQ(Client().logins.size(), 1u);
    Client().AnswerLogin(0, Testing::FakeAppleSignInClient::MakeCredential());
    Step();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"User id: 001234.apple.user"})) << "no e-mail, no name";
    EXPECT_EQ(Game::Mechanics::DataStorage::GetString(manager.AppleUserIdKey()), "001234.apple.user");
    EXPECT_NE(manager.AppleUserIdKey(), kFlagKey) << "a text and the integer flag cannot share a key";
    ASSERT_EQ(cloud.signIns.size(), 1u);
    EXPECT_EQ(cloud.signIns[0].credential.ProviderId(), "apple.com");
    EXPECT_EQ(cloud.signIns[0].credential.RawNonce().size(), 32u);

    OnOtherThread([&] { cloud.SucceedSignIn(0, "u1"); });
    StepFrames(3);
    EXPECT_TRUE(log.Contains("User signed in successfully"));
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_TRUE(levelChoiceOpenedInScene.empty());
    ExpectNoCredentialLogged();
}

TEST_F(AppleManagerTest, LogsLoginErrorsByTheirCodeAndCloudFailuresAtErrorLevel) {
    // One login to be refused by Apple and two to reach the cloud, where each fails in its own
    // way.
    manager.SignInWithApple();
    manager.SignInWithApple();
    manager.SignInWithApple();
    Client().FailLogin(0, Services::AppleAuthorizationErrorCode::Canceled);
    // Logins 1 and 2 become cloud sign-ins 0 and 1, since the canceled login 0 gets no further
    // than Apple.
    Client().AnswerLogin(1, Testing::FakeAppleSignInClient::MakeCredential());
    Client().AnswerLogin(2, Testing::FakeAppleSignInClient::MakeCredential());
    Step();
    EXPECT_TRUE(log.Contains("Auth error: Canceled"));
    log.Clear();
    cloud.CancelSignIn(0);
    OnOtherThread([&] { cloud.FailSignIn(1, Services::AuthErrorCode::InvalidCredential, "INVALID_IDP_RESPONSE"); });
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"SignInWithCredentialAsync was canceled.",
                                                      "SignInWithCredentialAsync encountered an error: "
                                                      "INVALID_IDP_RESPONSE"}));
}

} // namespace
