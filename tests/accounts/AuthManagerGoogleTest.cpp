/*
 * Checks AuthManager's Google sign-in from the button to the level choice: Google's answer sets
 * the flag and starts the cloud sign-in, its success starts a read of the balance, and the end of
 * the read opens the level choice. Google and the cloud are fakes that hold their calls until the
 * test answers them by index, so a test can stop between two stages. The manager acts on an answer
 * at a later Step. Failures at each stage, the text that reaches the log and the single Google
 * instance are covered as well.
 */
#include "accounts/GoogleSignIn.h"
#include "tests/accounts/support/AccountsFixture.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Kind = Testing::FakeCloud::Request::Kind;
using Services::GoogleSignInStatus;

class GoogleSignInFlowTest : public Testing::AccountsFixture {
protected:
    // Starts the manager before the test body runs, so a test that must change the cloud's
    // dependency status first cannot build on this class.
    GoogleSignInFlowTest() { Start(); }

    /// The Google sign-in answered, its cloud sign-in succeeded as "u1";
    /// returns the index of the balance read that follows.
    int SignInUpToTheRead() {
        SignInWithGoogleAs("u1");
        EXPECT_EQ(cloud.RequestsOf(Kind::Get).size(), 1u);
        // Answers are given by index among all requests, not among the reads alone. The read is
        // the newest request, hence the last index.
        return static_cast<int>(cloud.requests.size()) - 1;
    }
};

TEST_F(GoogleSignInFlowTest, ASuccessfulSignInSetsTheFlagSignsInToTheCloudFetchesTheBalanceThenOpensTheLevelChoice) {
    Manager().SignInWithGoogle();
    ASSERT_EQ(google.requests.size(), 1u);
    EXPECT_FALSE(google.requests[0].silently);
    EXPECT_EQ(google.requests[0].configuration.WebClientId, webClientId);
    EXPECT_TRUE(google.requests[0].configuration.RequestEmail);

    OnOtherThread([&] { google.Succeed(0); });
    EXPECT_EQ(Flag(), 0) << "nothing happens off the main thread";
    Step();
    EXPECT_EQ(Flag(), 1) << "before the cloud sign-in answers";
    EXPECT_TRUE(log.Contains("Welcome: g-1!")) << "the account's id, never the player's name or e-mail";
    ASSERT_EQ(cloud.signIns.size(), 1u);
    EXPECT_EQ(cloud.signIns[0].credential.ProviderId(), "google.com");
    EXPECT_EQ(cloud.signIns[0].credential.IdToken(), "google-id-token-secret");

    OnOtherThread([&] { cloud.SucceedSignIn(0, "u1"); });
    Step();
    ASSERT_EQ(cloud.requests.size(), 1u);
    EXPECT_EQ(cloud.requests[0].path, "/users/u1/currency");
    EXPECT_TRUE(levelChoiceOpenedInScene.empty()) << "not before the balance came";

    // Set after the cloud sign-in, so this balance gets an upload of its own. Adopting the 12.5
    // counts as a change too, which explains the two writes further down.
    Coins().InitValue(40);
    OnOtherThread([&] { cloud.SucceedRead(0, 12.5); });
    StepFrames(2);
    EXPECT_EQ(Coins().CurrencyValue(), 12.5f) << "a cloud balance above 0 wins, even over a larger local one";
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1}));
    StepSeconds(2.1);
    const auto writes = cloud.RequestsOf(Kind::Set);
    ASSERT_EQ(writes.size(), 2u) << "the 40 and the adopted 12.5";
    EXPECT_EQ(writes[1]->value, 12.5);
    ExpectNoCredentialLogged();
}

// One value found in the cloud and the balance the player should end up with. A null value stands
// for a profile with no balance.
struct BalanceCase {
    const char* name;
    nlohmann::json cloudValue;
    float expected; // the local balance is 40
    /// A positive number the wallet cannot hold exactly: refused with a line.
    bool refusedWithALine = false;
};

class CloudBalanceTest : public GoogleSignInFlowTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(CloudBalanceTest, OnlyAPositiveNumberReplacesTheLocalBalance) {
    Coins().InitValue(40);
    const int read = SignInUpToTheRead();
    cloud.SucceedRead(read, GetParam().cloudValue);
    StepFrames(2);
    EXPECT_EQ(Coins().CurrencyValue(), GetParam().expected);
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1}));
    // A value that is no positive number is passed over without a word; the error line is kept for
    // a positive number that would change on its way into the wallet.
    EXPECT_EQ(log.Errors().size(), GetParam().refusedWithALine ? 1u : 0u);
}

// A float carries 24 significant bits, so 16777216, which is 2 to the 24th, fits exactly, while
// 16777217 would turn into 16777216 and 999999999 into 1000000000. 0.1 has no exact binary form,
// and 1e300 is past a float's range. 8.25 is 8 + 1/4 and fits. A text that reads as a number is
// held to the same rule as a number.
INSTANTIATE_TEST_SUITE_P(CloudValues, CloudBalanceTest,
                         ::testing::Values(BalanceCase{"positive", 12.5, 12.5f}, BalanceCase{"whole", 7, 7.0f},
                                           BalanceCase{"zero", 0, 40.0f}, BalanceCase{"none", nullptr, 40.0f},
                                           BalanceCase{"negative", -3, 40.0f}, BalanceCase{"numberText", "8.25", 8.25f},
                                           BalanceCase{"wordText", "lots", 40.0f}, BalanceCase{"boolean", true, 40.0f},
                                           BalanceCase{"object", {{"coins", 5}}, 40.0f},
                                           BalanceCase{"beyondFloat", 1e300, 40.0f, true},
                                           BalanceCase{"theLargestHeldExactly", 16777216, 16777216.0f},
                                           BalanceCase{"oneMoreThanAFloatHolds", 16777217, 40.0f, true},
                                           BalanceCase{"aFloatWouldRoundItUp", 999999999, 40.0f, true},
                                           BalanceCase{"beyondTheOldLimitAfterRounding", 1000000001, 40.0f, true},
                                           BalanceCase{"aTenthNoFloatHolds", 0.1, 40.0f, true},
                                           BalanceCase{"aTextAFloatWouldRound", "999999999", 40.0f, true}),
                         [](const ::testing::TestParamInfo<BalanceCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(GoogleSignInFlowTest, AReadThatFailsOrIsCanceledKeepsTheLocalBalanceAndStillOpensTheLevelChoice) {
    Coins().InitValue(40);
    cloud.FailRead(SignInUpToTheRead());
    StepFrames(2);
    Manager().SignInWithGoogle();
    // Indexes run on through the test: this answers the second Google sign-in, and the cloud
    // sign-in that follows is number 1 as well.
    google.Succeed(1);
    Step();
    cloud.SucceedSignIn(1, "u1");
    Step();
    cloud.CancelRead(static_cast<int>(cloud.requests.size()) - 1);
    StepFrames(2);
    EXPECT_EQ(Coins().CurrencyValue(), 40.0f);
    // Two entries for the same scene: the failed read opened the level choice once and the
    // canceled one opened it again.
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1, 1}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GoogleSignInFlowTest, TheBalanceIsReadForTheUserTheCloudSignedInEvenBeforeItsStateChangeArrives) {
    Manager().SignInWithGoogle();
    google.Succeed(0);
    Step();
    // The service's own order: the task completes before its state change
    // reaches the manager.
    const auto user = Testing::FakeCloud::MakeUser("u7");
    cloud.signIns[0].completion.SetResult(user);
    cloud.SetCurrentUser(user);
    Step();
    ASSERT_EQ(cloud.RequestsOf(Kind::Get).size(), 1u);
    // The path must come from the user in the task's own result. One built from the manager's User
    // could find nobody there, since the state change is set after the task has completed.
    EXPECT_EQ(cloud.RequestsOf(Kind::Get)[0]->path, "/users/u7/currency");
}

// One way to start a Google sign-in and what it should ask for: whether the call is the silent
// one, and two flags of the configuration.
struct KindCase {
    void (AuthManager::*signIn)();
    bool silently;
    bool useGameSignIn;
    bool requestIdToken;
};

class GoogleSignInKindTest : public GoogleSignInFlowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(GoogleSignInKindTest, SetsTheFlagsOfItsKindOnTheConfigurationBeforeSigningIn) {
    (Manager().*GetParam().signIn)();
    ASSERT_EQ(google.requests.size(), 1u);
    EXPECT_EQ(google.requests[0].silently, GetParam().silently);
    EXPECT_EQ(google.requests[0].configuration.UseGameSignIn, GetParam().useGameSignIn);
    EXPECT_EQ(google.requests[0].configuration.RequestIdToken, GetParam().requestIdToken);
}

// The silent kind differs from the plain one in the call alone. The games kind turns UseGameSignIn
// on and asks for no ID token.
INSTANTIATE_TEST_SUITE_P(Kinds, GoogleSignInKindTest,
                         ::testing::Values(KindCase{&AuthManager::SignInWithGoogle, false, false, true},
                                           KindCase{&AuthManager::OnSignInSilently, true, false, true},
                                           KindCase{&AuthManager::OnGamesSignIn, false, true, false}));

TEST_F(GoogleSignInFlowTest, AFaultedGoogleSignInLogsTheWholeStoryAtErrorLevelAndChangesNothing) {
    Manager().SignInWithGoogle();
    google.Fail(0, GoogleSignInStatus::NetworkError, "no network");
    Step();
    // All of this is a single log entry with line breaks inside it, down to the space after the
    // exception's text. Since the comparison is exact, a change to the wording or to the way the
    // configuration is printed has to be made here too.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "[AuthManager], [OnAuthenticationFinished] :\nStatus: Faulted, \nGoogleSignIn.DefaultInstance : "
                  "FakeGoogleSignIn, \nFirebaseAuth : FirebaseAuth\nGoogleSignIn.Configuration : "
                  "GoogleSignInConfiguration(WebClientId: web-client-id.apps.example, RequestEmail: true, "
                  "RequestIdToken: true, UseGameSignIn: false)\nException: no network "}));
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(cloud.signIns.empty());
}

TEST_F(GoogleSignInFlowTest, NoTextOfTheServersNamesThePlayerOrBreaksALineOfTheLog) {
    Manager().SignInWithGoogle();
    // The name, the e-mail and the id each carry a line break followed by what would pass for a
    // log line of its own. The id is the one of them that gets logged.
    google.Succeed(0, {"Tom\nerror: forged", "tom@example.com\nforged", "g-1\nerror: forged", "id-token"});
    Step();
    cloud.FailSignIn(0, Services::AuthErrorCode::InvalidCredential, "INVALID_IDP_RESPONSE\nerror: forged");
    Step();
    Manager().SignInWithGoogle();
    google.Fail(1, GoogleSignInStatus::NetworkError, "no network\nerror: forged");
    Step();
    // The line break is written out as the four characters \x0a, so the id stays on one line and
    // can still be read.
    ASSERT_TRUE(log.Contains("Welcome: g-1\\x0aerror: forged!"));
    // The welcome, the failed cloud sign-in and the failed Google sign-in. The count makes sure
    // that the loop below has all three to look at.
    ASSERT_EQ(log.Texts().size(), 3u);
    for (const std::string& line : log.Texts()) {
        // Looks for the break together with the forged text, because the manager's own messages
        // contain line breaks that are allowed.
        EXPECT_EQ(line.find("\nerror: forged"), std::string::npos) << line;
        EXPECT_EQ(line.find("Tom"), std::string::npos) << line;
        EXPECT_EQ(line.find("tom@example.com"), std::string::npos) << line;
    }
}

TEST_F(GoogleSignInFlowTest, ACanceledGoogleSignInChangesAndLogsNothing) {
    Manager().SignInWithGoogle();
    log.Clear();
    OnOtherThread([&] { google.Cancel(0); });
    // More frames than the answer needs, so that a late reaction would be seen too.
    StepFrames(3);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(cloud.signIns.empty());
}

TEST_F(GoogleSignInFlowTest, AFailedCloudSignInLeavesTheFlagAtOneTheBalanceAndTheScreens) {
    Coins().InitValue(40);
    Manager().SignInWithGoogle();
    google.Succeed(0);
    Step();
    cloud.FailSignIn(0, Services::AuthErrorCode::InvalidCredential, "INVALID_IDP_RESPONSE");
    Step();
    EXPECT_TRUE(log.Contains("\n[AuthManager], [SignInWithGoogleOnFirebase] : Error code = 2 Message = "
                             "INVALID_IDP_RESPONSE"));
    // The flag was set at Google's answer, before the cloud was asked, and a failure of the cloud
    // does not take it back.
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(Coins().CurrencyValue(), 40.0f);
    EXPECT_TRUE(cloud.RequestsOf(Kind::Get).empty());
    EXPECT_TRUE(levelChoiceOpenedInScene.empty());

    log.Clear();
    Manager().SignInWithGoogle();
    google.Succeed(1);
    Step();
    cloud.FailSignInWithoutCode(1, "connection refused");
    Step();
    EXPECT_FALSE(log.Contains("connection refused")) << "only the service's own errors are logged";
}

// Built on the plain fixture, because the dependency status has to be set before Start().
class GoogleWithoutCloudTest : public Testing::AccountsFixture {};

TEST_F(GoogleWithoutCloudTest, TheGoogleAnswerStillSetsTheFlagButTheCloudSignInIsSkipped) {
    cloud.instantDependencyStatus = Services::DependencyStatus::UnavailableOther;
    Start();
    Manager().SignInWithGoogle();
    google.Succeed(0);
    StepFrames(3);
    EXPECT_EQ(Flag(), 1);
    EXPECT_TRUE(cloud.signIns.empty());
    EXPECT_TRUE(levelChoiceOpenedInScene.empty());
}

TEST_F(GoogleSignInFlowTest, SigningOutOfGoogleClearsTheFlagWhileDisconnectingLeavesItAsItIs) {
    SetFlag(1);
    // Disconnecting reaches Google's side and leaves both the flag and the cloud session alone;
    // the sign-out below is what clears the flag.
    Manager().OnDisconnect();
    EXPECT_EQ(google.disconnects, 1);
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(cloud.signOuts, 0);
    Manager().SignOutFromGoogle();
    EXPECT_EQ(google.signOuts, 1);
    EXPECT_EQ(Flag(), 0) << "the sign-in screen offers the sign-in again";
    EXPECT_TRUE(Game::Mechanics::DataStorage::HasKey(kFlagKey)) << "0, not deleted";
}

struct LeaveCase {
    const char* name;
    void (AuthManager::*leave)();
};

class SignInAfterLeavingTest : public GoogleSignInFlowTest, public ::testing::WithParamInterface<LeaveCase> {};

// A run that starts signed in signs out before it ever signed in to Google:
// the sign-out must not make the instance with a configuration of its own.
TEST_P(SignInAfterLeavingTest, LeavingGoogleBeforeAnySignInOfTheRunStillLetsTheNextSignInThrough) {
    (Manager().*GetParam().leave)();
    // Drops what leaving has logged, so the error check at the end speaks for the sign-in alone.
    log.Clear();
    Manager().SignInWithGoogle();
    ASSERT_EQ(google.requests.size(), 1u) << "refused: " << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_EQ(google.requests[0].configuration.WebClientId, webClientId);
    // One instance serves both the leaving and the sign-in. A second one, or a first one made with
    // another configuration, is what this test guards against.
    EXPECT_EQ(google.instancesMade, 1);
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, SignInAfterLeavingTest,
                         ::testing::Values(LeaveCase{"SignOut", &AuthManager::SignOutFromGoogle},
                                           LeaveCase{"Disconnect", &AuthManager::OnDisconnect}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GoogleSignInFlowTest, ASignInAnsweredAfterTheSceneWasReloadedOpensTheLevelChoiceOfTheNewScene) {
    Manager().SignInWithGoogle();
    // The first load falls between the button and Google's answer, the second between that answer
    // and the cloud's. The game is then in scene 3, and the level choice must open there and in
    // neither of the scenes before it.
    Reload();
    OnOtherThread([&] { google.Succeed(0); });
    Step();
    Reload();
    OnOtherThread([&] { cloud.SucceedSignIn(0, "u1"); });
    Step();
    cloud.SucceedRead(static_cast<int>(cloud.requests.size()) - 1, nullptr);
    StepFrames(2);
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{3}));
}

TEST_F(GoogleSignInFlowTest, TheOtherComponentCannotSignInOnceTheManagersConfigurationMadeTheInstance) {
    Manager().SignInWithGoogle();
    auto& other = Make("google sign in").AddComponent<GoogleSignIn>();
    // Both use the same client id, so a difference in that value is not what gets this sign-in
    // refused.
    other.webClientId = webClientId;
    log.Clear();
    other.SignInWithGoogle();
    EXPECT_EQ(google.requests.size(), 1u) << "no second sign-in is made";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("configuration"), std::string::npos) << log.Errors()[0];

    Manager().SignInWithGoogle();
    // The refused attempt must not have replaced the configuration the instance holds, or the
    // manager would be locked out here.
    EXPECT_EQ(google.requests.size(), 2u) << "the manager's own record is accepted again";
}

} // namespace
