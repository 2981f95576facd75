/*
 * Drives a GoogleSignIn component by hand: a test starts a sign-in, answers the fake Google
 * request by its index, and reads the result from the information text, the log and the cloud's
 * recorded sign-ins. A successful Google answer leads to a cloud sign-in with its own index.
 * Google's answers need a Step before their effects are checked, while the cloud's show in the log
 * without one.
 */
#include "accounts/GoogleSignIn.h"

#include "platform/ui/Text.h"
#include "tests/accounts/support/AccountsFixture.h"

#include <string>
#include <vector>

namespace {

using Services::GoogleSignInStatus;

class GoogleSignInComponentTest : public Testing::AccountsFixture {
protected:
    /// The component with its information text, enabled; the account
    /// manager's scene is there but never signs in.
    GoogleSignIn& MakeComponent() {
        Engine::GameObject& object = Make("google sign in");
        // Kept inactive until the text and the client id are set, so that the component is first
        // enabled with both in place.
        object.SetActive(false);
        auto& label = object.AddComponent<Engine::UI::Text>();
        auto& component = object.AddComponent<GoogleSignIn>();
        component.infoText = label;
        component.webClientId = webClientId;
        object.SetActive(true);
        Step(); // its dependency check's answer
        return component;
    }
    std::string Information(GoogleSignIn& component) const { return component.infoText->text; }
};

TEST_F(GoogleSignInComponentTest, ReportsEachStepAndSignsInToTheCloudWithoutTouchingFlagOrScreens) {
    Start();
    GoogleSignIn& component = MakeComponent();
    component.SignInWithGoogle();
    // Each report is appended with a leading line break, so the text starts with one and the
    // second report extends the first.
    EXPECT_EQ(Information(component), "\nCalling SignIn");
    OnOtherThread([&] { google.Succeed(0); });
    Step();
    EXPECT_EQ(Information(component), "\nCalling SignIn\nWelcome: g-1!") << "logged: the account's id, not its name";
    EXPECT_TRUE(log.Contains(Information(component)));
    ASSERT_EQ(cloud.signIns.size(), 1u);
    EXPECT_EQ(cloud.signIns[0].credential.IdToken(), "google-id-token-secret");

    OnOtherThread([&] { cloud.SucceedSignIn(0, "u1"); });
    EXPECT_TRUE(log.Contains("Sign In Successful."));
    EXPECT_TRUE(log.Contains("Furebase userId: u1"));
    // Three frames give a late screen change or database request time to show up before the checks
    // that there is none.
    StepFrames(3);
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_TRUE(levelChoiceOpenedInScene.empty());
    ExpectNoCredentialLogged();
}

TEST_F(GoogleSignInComponentTest, LogsEachWayASignInCanGoWrong) {
    Start();
    GoogleSignIn& component = MakeComponent();
    // Four requests, one for each outcome below, told apart by their index.
    for (int i = 0; i < 4; ++i) {
        component.OnSignInSilently();
    }
    google.Fail(0, GoogleSignInStatus::SignInRequired, "no account");
    google.FailWithoutInner(1, "the plugin broke");
    google.Cancel(2);
    google.Succeed(3);
    Step();
    EXPECT_TRUE(log.Contains("Got Error: SignInRequired no account"));
    EXPECT_TRUE(log.Contains("Got Unexpected Exception?!?the plugin broke"));
    EXPECT_TRUE(log.Contains("Canceled"));
    // Only Google request 3 succeeded, so its cloud sign-in is the first one, index 0.
    cloud.FailSignIn(0, Services::AuthErrorCode::UserDisabled, "USER_DISABLED");
    EXPECT_TRUE(log.Contains("\nError code = 3 Message = USER_DISABLED"));
    EXPECT_EQ(Information(component).find("Calling SignIn Silently"), 1u);
}

TEST_F(GoogleSignInComponentTest, EnabledAgainAfterASignInItsNewRecordIsRefused) {
    Start();
    GoogleSignIn& component = MakeComponent();
    component.OnSignIn();
    component.GetGameObject().SetActive(false);
    component.GetGameObject().SetActive(true);
    component.OnSignIn();
    // The first request is still unanswered, and the second OnSignIn adds none to it.
    EXPECT_EQ(google.requests.size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(GoogleSignInComponentTest, WithoutTheCloudItSaysWhyAndSkipsTheCloudSignIn) {
    // Must be set before the component's dependency check, which is answered with this value.
    cloud.instantDependencyStatus = Services::DependencyStatus::UnavailableNotSetUp;
    Start();
    GoogleSignIn& component = MakeComponent();
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableNotSetUp"));
    component.OnGamesSignIn();
    // Google succeeds here, so the empty list below is due to the cloud's status alone.
    google.Succeed(0);
    Step();
    EXPECT_TRUE(cloud.signIns.empty());
}

} // namespace
