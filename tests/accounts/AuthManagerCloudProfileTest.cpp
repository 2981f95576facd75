/*
 * Checks how AuthManager keeps a player's cloud profile in step with the game: delayed balance
 * writes, the user and the signed-in flag, removing the profile, signing out, and a copy that must
 * not save. The tests run against a fake cloud that records its requests in cloud.requests and
 * leaves their answers to the test, while Step, StepFrames and StepSeconds move the game on. What
 * changes through OnOtherThread reaches the manager at a later Step. Whatever is set before
 * Start() is what the manager meets at start-up.
 */
#include "platform/services/ReadOnlyCloud.h"
#include "tests/accounts/support/CloudProfileFixture.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Kind = Testing::FakeCloud::Request::Kind;
using Services::DependencyStatus;

using CloudProfileTest = Testing::CloudProfileFixture;

TEST_F(CloudProfileTest, AtStartUpUserIsTheUserTheServiceKeptAndNothingIsDownloaded) {
    StartSignedIn();
    ASSERT_NE(Manager().User, nullptr);
    EXPECT_EQ(Manager().User->UserId, "u1");
    EXPECT_EQ(Manager().Auth(), &cloud);
    // Ten frames give a request queued at the start the chance to show itself.
    StepFrames(10);
    EXPECT_TRUE(cloud.requests.empty());
}

TEST_F(CloudProfileTest, UserFollowsTheServiceOnTheMainThreadWhateverThreadItChangesOn) {
    StartSignedIn();
    const auto other = Testing::FakeCloud::MakeUser("u2");
    OnOtherThread([&] { cloud.SetCurrentUser(other); });
    EXPECT_EQ(Manager().User->UserId, "u1") << "not off the main thread";
    Step();
    EXPECT_EQ(Manager().User, other);
}

TEST_F(CloudProfileTest, EachChangeIsWrittenTwoSecondsOfGameTimeLaterWithItsOwnBalance) {
    StartSignedIn();
    Coins().AddValue(5);
    StepSeconds(1.0);
    Coins().AddValue(3);
    // The first change is now 1.0 + 0.95 = 1.95 seconds old, just short of due. The next 0.1 takes
    // it to 2.05, when the second change is only 1.05 old; one more second makes that one due as
    // well.
    StepSeconds(0.95);
    EXPECT_TRUE(Writes().empty()) << "not before two seconds";
    StepSeconds(0.1);
    // The write says 5.0 although the balance is 8 by now: it carries the balance of the moment it
    // was asked for.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 5.0"}));
    StepSeconds(1.0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 5.0", "/users/u1/currency = 8.0"}))
        << "the second write neither waits for the first nor merges with it";
}

TEST_F(CloudProfileTest, TheWaitStandsStillWhileTheGameIsPaused) {
    StartSignedIn();
    StepSeconds(0.5);
    world.Time().SetTimeScale(0.0f);
    Coins().AddValue(4);
    StepSeconds(10.0);
    EXPECT_TRUE(Writes().empty());
    world.Time().SetTimeScale(1.0f);
    // The half second from before the pause may count, but the ten paused seconds must not. The
    // bounds leave room for that, so check them against the wait: see the sum of 0.5 + 1.9 before
    // changing either number.
    StepSeconds(1.9);
    EXPECT_TRUE(Writes().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(CloudProfileTest, AChangeWhileSignedOutIsNeverWrittenButTheNextOneAfterSigningInIs) {
    StartSignedIn();
    SetFlag(0);
    Coins().AddValue(1);
    StepSeconds(0.5);
    // The flag is back at 1 after half a second, long before the write would be due. That nothing
    // is written shows that the flag counts at the moment of the change.
    SetFlag(1);
    StepSeconds(3.0);
    EXPECT_TRUE(Writes().empty());
    Coins().AddValue(1);
    StepSeconds(2.1);
    // The balance is 2.0, not 1.0: the coin gained while signed out was never written by itself,
    // but it is part of the next balance.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 2.0"}));
}

TEST_F(CloudProfileTest, TheWriteGoesToTheUserSignedInWhenItIsDueAndToNoneWithoutOne) {
    StartSignedIn();
    Coins().AddValue(1);
    StepSeconds(1.0);
    // The first change was made under u1 and comes due under u2, so u2 gets it, with its own
    // balance of 1.0. The second is made at 1.0 seconds and comes due at 3.0, after the user has
    // gone at 2.05, so it is dropped.
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u2"));
    Coins().AddValue(1);
    StepSeconds(1.05);
    cloud.SetCurrentUser(nullptr);
    StepSeconds(1.05);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u2/currency = 1.0"}));
}

TEST_F(CloudProfileTest, AUserIdThatCouldNameAnotherNodeReachesNoNodeAtAll) {
    SetFlag(1);
    // Put into /users/<id>/currency, this id would climb out of the player's own node. The manager
    // must drop the write altogether rather than send it to a changed path.
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1/../../admins"));
    Start();
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_TRUE(cloud.requests.empty());
}

TEST_F(CloudProfileTest, AWriteThatFailsIsNeitherLoggedNorRetried) {
    StartSignedIn();
    log.Clear();
    Coins().AddValue(1);
    StepSeconds(2.1);
    OnOtherThread([&] { cloud.FailWrite(0); });
    // Five seconds is more than twice the wait of a write, so a retry on the same delay would show
    // up as a second request.
    StepSeconds(5.0);
    EXPECT_EQ(cloud.requests.size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CloudProfileTest, WithTheCloudNotSetUpNothingIsSignedInOrWrittenAndTheScreenHearsWhy) {
    cloud.instantDependencyStatus = DependencyStatus::UnavailableNotSetUp;
    SetFlag(1); // signed in on an earlier build that had the cloud
    // The fake does hold a user, so the null Auth() and User below come from the dependency status
    // and not from a missing session.
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    EXPECT_EQ(Manager().Auth(), nullptr);
    EXPECT_EQ(Manager().User, nullptr);
    EXPECT_EQ(Manager().SignInUnavailableReason(), AuthManager::SignInUnavailable::NotSetUp);
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_TRUE(log.Errors().empty()) << "a build without the cloud is no error";
}

// One kind of build or device and the reason it should report. No reason means that signing in is
// possible or not yet ruled out.
struct ReasonCase {
    std::optional<DependencyStatus> status; // nothing: still being checked
    const char* webClientId;
    bool appleSupported;
    std::optional<AuthManager::SignInUnavailable> reason;
};

class SignInUnavailableTest : public Testing::AccountsFixture, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(SignInUnavailableTest, SaysWhySigningInCannotWork) {
    cloud.instantDependencyStatus = GetParam().status;
    webClientId = GetParam().webClientId;
    apple.supported = GetParam().appleSupported;
    Start();
    EXPECT_EQ(Manager().SignInUnavailableReason(), GetParam().reason);
}

using Reason = AuthManager::SignInUnavailable;
// A cloud that is unavailable decides the reason even with a client id and Apple's sign-in both
// present, while a check that has not answered yet gives no reason.
INSTANTIATE_TEST_SUITE_P(
    Builds, SignInUnavailableTest,
    ::testing::Values(ReasonCase{DependencyStatus::Available, "id", false, std::nullopt},
                      ReasonCase{DependencyStatus::Available, "", true, std::nullopt},
                      ReasonCase{DependencyStatus::Available, "", false, Reason::NotSetUp},
                      ReasonCase{DependencyStatus::UnavailableNotSetUp, "id", true, Reason::NotSetUp},
                      ReasonCase{DependencyStatus::UnavailableOther, "id", true, Reason::NotOnThisDevice},
                      ReasonCase{std::nullopt, "id", false, std::nullopt}));

TEST_F(CloudProfileTest, ADependencyCheckAnsweredLaterOnAnotherThreadTakesTheServiceThen) {
    // Without an instant status the check stays open in dependencyChecks until the test answers
    // it, and the manager has no service until then.
    cloud.instantDependencyStatus.reset();
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    EXPECT_EQ(Manager().Auth(), nullptr);
    OnOtherThread([&] { cloud.dependencyChecks.at(0).SetResult(DependencyStatus::Available); });
    Step();
    EXPECT_EQ(Manager().Auth(), &cloud);
    EXPECT_EQ(Manager().User->UserId, "u1");
}

TEST_F(CloudProfileTest, AFailedDependencyCheckLeavesTheCloudAloneWithOneErrorLine) {
    cloud.instantDependencyStatus.reset();
    SetFlag(1);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    Start();
    cloud.dependencyChecks.at(0).SetFault({std::nullopt, "the SDK is broken"});
    StepSeconds(0.1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"The cloud's dependency check failed: the SDK is broken"}));
    EXPECT_EQ(Manager().Auth(), nullptr);
    Manager().RemoveGameUser();
    // A removal waits two seconds before it is sent, so the test must pass that point before an
    // empty request list means anything.
    StepSeconds(2.1);
    EXPECT_TRUE(cloud.requests.empty());
    EXPECT_EQ(Flag(), 1) << "a removal without a database changes nothing";
}

// The signed-in flag and the session behind it ----------------------------------------

struct KeptSessionCase {
    // Becomes part of the test's name, so gtest needs it unique and made of letters, digits or
    // underscores.
    const char* name;
    DependencyStatus status;
    bool sessionKept;
    int flag; // after the start
};

class SignedInFlagTest : public CloudProfileTest, public ::testing::WithParamInterface<KeptSessionCase> {};

TEST_P(SignedInFlagTest, AtStartTheFlagSaysSignedInOnlyWithASessionBehindIt) {
    cloud.instantDependencyStatus = GetParam().status;
    SetFlag(1);
    if (GetParam().sessionKept) {
        cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    }
    Start();
    EXPECT_EQ(Flag(), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SignedInFlagTest,
    ::testing::Values(KeptSessionCase{"Kept", DependencyStatus::Available, true, 1},
                      KeptSessionCase{"DamagedOrMissing", DependencyStatus::Available, false, 0},
                      // Without the cloud nothing here can tell: the flag stays for a build that has it.
                      KeptSessionCase{"CloudNotSetUp", DependencyStatus::UnavailableNotSetUp, false, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CloudProfileTest, ASessionTheServiceEndsSignsTheGameOutSoNothingIsWrittenForNobody) {
    StartSignedIn();
    OnOtherThread([&] { cloud.SetCurrentUser(nullptr); }); // a refresh token it no longer takes
    Step();
    EXPECT_EQ(Flag(), 0) << "the sign-in screen offers the sign-in again";
    EXPECT_TRUE(log.Contains("The signed-in flag had no cloud session left behind it: signed out"));
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_TRUE(cloud.requests.empty());
}

// The parameter is the cloud's answer to the removal: true when it succeeds, false when it fails.
// Both must leave the game in the same state.
class RemovalTest : public CloudProfileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RemovalTest, ClearsTheFlagThenTheCoinsWhetherTheCloudRemovedTheProfileOrNot) {
    StartSignedIn();
    Coins().InitValue(40);
    // Lets the write of the 40 go out first. It is request 0, which makes the removal request 1,
    // the index answered further down.
    StepSeconds(2.1);
    ASSERT_EQ(cloud.requests.size(), 1u);

    Manager().RemoveGameUser();
    StepSeconds(1.9);
    EXPECT_EQ(cloud.requests.size(), 1u) << "two seconds first";
    StepSeconds(0.2);
    ASSERT_EQ(cloud.requests.size(), 2u);
    EXPECT_EQ(cloud.requests[1].kind, Kind::Remove);
    EXPECT_EQ(cloud.requests[1].path, "/users/u1");
    EXPECT_EQ(Flag(), 1) << "until the removal completes";

    Coins().AddValue(5); // its upload waits out its two seconds past the removal
    const bool removed = GetParam();
    OnOtherThread([&] { removed ? cloud.SucceedWrite(1) : cloud.FailWrite(1); });
    Step();
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(Game::Mechanics::DataStorage::HasKey(kFlagKey)) << "0, not deleted";
    // There were 40 + 5 = 45 coins here, and all of them go, the 5 that were never uploaded
    // included.
    EXPECT_EQ(Coins().CurrencyValue(), 0.0f);
    EXPECT_EQ(Unsent(), "") << "what the profile missed went with it";
    EXPECT_EQ(cloud.signOuts, 1) << "the cloud session, kept sign-in and all, goes with the account";
    // Three seconds outlast the two-second wait of both the added 5 and the reset to zero, so a
    // write of either would have been recorded by now.
    StepSeconds(3.0);
    EXPECT_EQ(cloud.requests.size(), 2u) << "neither the zero nor the change before it writes the profile back";
    EXPECT_EQ(Manager().User, nullptr);
}

INSTANTIATE_TEST_SUITE_P(RemovalAnswers, RemovalTest, ::testing::Bool());

TEST_F(CloudProfileTest, ARemovalWithNobodySignedInToTheServiceChangesNothing) {
    Start();
    // Set after Start(), because the start puts a flag with no session behind it back to 0.
    SetFlag(1); // as a Google sign-in whose cloud sign-in then failed leaves it
    Coins().InitValue(9);
    Manager().RemoveGameUser();
    StepSeconds(3.0);
    EXPECT_TRUE(cloud.RequestsOf(Kind::Remove).empty());
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(Coins().CurrencyValue(), 9.0f);
    EXPECT_EQ(cloud.signOuts, 0);
}

// Signing out ------------------------------------------------------------------

struct SignOutCase {
    const char* name;
    // A pointer to the member, so that one test body runs the sign-out of either account.
    void (AuthManager::*signOut)();
};

class SignOutTest : public CloudProfileTest, public ::testing::WithParamInterface<SignOutCase> {};

TEST_P(SignOutTest, EndsTheCloudSessionSoNoLaterChangeIsWrittenAndTheCoinsHereStay) {
    StartSignedIn();
    Coins().InitValue(40);
    StepSeconds(2.1);
    ASSERT_EQ(Writes().size(), 1u);

    (Manager().*GetParam().signOut)();
    // Checked before any Step: the cloud session ends within the call itself, while the manager's
    // User follows at the next Step.
    EXPECT_EQ(cloud.signOuts, 1);
    EXPECT_EQ(cloud.CurrentUser(), nullptr) << "a restart would find the user still signed in";
    EXPECT_NE(Flag(), 1);
    Step();
    EXPECT_EQ(Manager().User, nullptr);
    Coins().AddValue(1);
    StepSeconds(2.1);
    EXPECT_EQ(Writes().size(), 1u);
    // 40 + 1 = 41: the coin gained after signing out counts here, though the one write dates from
    // before it.
    EXPECT_EQ(Coins().CurrencyValue(), 41.0f);
}

INSTANTIATE_TEST_SUITE_P(BothAccounts, SignOutTest,
                         ::testing::Values(SignOutCase{"Google", &AuthManager::SignOutFromGoogle},
                                           SignOutCase{"Apple", &AuthManager::SignOutFromApple}),
                         [](const auto& test) { return std::string(test.param.name); });

// A copy that plays without saving ---------------------------------------------------

class WithoutSavingTest : public CloudProfileTest {
    // The cloud as that copy's start-up provides it, in place of the fake's own.
    Services::ReadOnlyCloud readOnly_{cloud, cloud};
    // Both providers are built from readOnly_, so they stand after it: members are built in the
    // order of their declaration and destroyed in reverse. The base fixture is complete before any
    // of them.
    Services::ProvidedService<Services::CloudAuth> provideAuth_{readOnly_};
    Services::ProvidedService<Services::CloudDatabase> provideDatabase_{readOnly_};
};

TEST_F(WithoutSavingTest, NoRoadOfTheGameChangesTheCloudButTheSignInStillReadsIt) {
    StartSignedIn();
    Coins().AddValue(6);
    StepSeconds(2.1);
    Manager().RemoveGameUser();
    StepSeconds(2.1);
    EXPECT_EQ(Coins().CurrencyValue(), 0.0f) << "removed here, for this run";

    SignInWithGoogleAs("u1");
    ASSERT_EQ(cloud.RequestsOf(Kind::Get).size(), 1u);
    // The read is request 0, because neither the write of the 6 coins nor the removal got through
    // to the fake.
    cloud.SucceedRead(0, 40);
    StepFrames(2);
    EXPECT_EQ(Coins().CurrencyValue(), 40.0f);
    // Gives an upload of the adopted 40 time to come due before the sign-out, so that its absence
    // from the requests below means something.
    StepSeconds(2.1);
    Manager().SignOutFromGoogle();
    EXPECT_EQ(cloud.signOuts, 2) << "the removal's and the sign-out's, both for this run";

    EXPECT_EQ(cloud.requests.size(), 1u) << "the read, and no write or removal";
    EXPECT_TRUE(log.Errors().empty());
}

// The debug key and scene loads ---------------------------------------------------

TEST_F(CloudProfileTest, TheOKeyOpensTheLevelChoiceOfTheSceneLoadedNow) {
    Start();
    runner.Touches().PressKey(Engine::KeyCode::O);
    Step();
    // The second press comes after a new load and must reach scene 2's level choice, not the one
    // the manager knew from scene 1.
    Reload();
    runner.Touches().PressKey(Engine::KeyCode::O);
    Step();
    EXPECT_EQ(levelChoiceOpenedInScene, (std::vector<int>{1, 2}));
}

TEST_F(CloudProfileTest, TheCopyALaterLoadBringsDestroysItselfAndTheFirstKeepsUploading) {
    StartSignedIn();
    AuthManager* first = AuthManager::Instance();
    Coins().AddValue(2);
    // One second before the load and 1.1 after it make 2.1, so the write is asked for in one scene
    // and comes due in the next.
    StepSeconds(1.0);
    Reload();
    EXPECT_EQ(AuthManager::Instance(), first);
    std::vector<AuthManager*> managers;
    world.FindComponents(managers);
    EXPECT_EQ(managers, (std::vector<AuthManager*>{first}));
    StepSeconds(1.1);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"/users/u1/currency = 2.0"})) << "the upload survived the load";
    Coins().AddValue(1);
    StepSeconds(2.1);
    // A second manager still listening to the coins would have written this change again and made
    // it three.
    EXPECT_EQ(Writes().size(), 2u) << "written once, by the one manager";
}

} // namespace
