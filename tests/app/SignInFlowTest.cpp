/*
 * Drives the sign-in screen by taps in the authored scene, once with no sign-in set up and
 * otherwise with fake Google and cloud services. The fakes record each request and leave it open
 * until the test answers it, so a test decides when each stage ends: Google's answer, then the
 * cloud sign-in, then the reading of the balance. Frames are stepped between the answers so that
 * the game can act on each. The stored flag tells signed in (1) from signed out (0); tests that
 * begin signed in set it, together with a cloud user, before StartGame.
 */
#include "accounts/AuthManager.h"
#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/Text.h"
#include "tests/support/AccountServices.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"

#include <string>
#include <vector>

namespace {

using namespace Game;
using Kind = Testing::FakeCloud::Request::Kind;
using UI::Menu::SignInMenu;
using UI::Menu::LevelChoose::LevelChooseMenu;

constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;
// Despite its wording the flag covers the Google sign-in too: with it at 1 the screen offers the
// Google sign-out.
constexpr const char* kFlagKey = "AppleUserId";

// Works on its own copy of the settings and returns it with a client id, which a later test finds
// again in the request sent to Google.
GameSettings WithGoogleClient(GameSettings settings) {
    settings.cloud.google.clientId = "web-client-id.apps.example";
    return settings;
}

/// The authored game scene with the real assets, up to the level choice,
/// its sign-in screen reached by taps.
class SignInScreenTest : public Testing::WorldFixture {
protected:
    void StartGame() {
        // The scene is built when it is loaded, so loading scene 0 again produces new screens; the
        // test that goes home relies on this.
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        // The level choice does not open at once; these 2.2 seconds of frames carry the game up to
        // it.
        runner.StepSeconds(2.2, kFrame);
        ASSERT_TRUE(IsOpen(Choice()));
    }
    // Searches the world on each call, because a reload replaces the screens. A reference kept
    // from before a LoadScene must not be used after it.
    LevelChooseMenu& Choice() const { return *world.FindComponent<LevelChooseMenu>(); }
    SignInMenu& SignIn() const { return *world.FindComponent<SignInMenu>(); }
    // A failed ASSERT in a helper leaves only the helper, and the calling test goes on.
    void OpenSignIn() {
        ui.TapOn(*Choice().signInButton);
        ASSERT_TRUE(IsOpen(SignIn()));
    }
    // True only if the object and all its parents are active, so a hidden screen also hides what
    // is inside it.
    static bool IsOpen(const Engine::Component& component) { return component.GetGameObject().ActiveInHierarchy(); }
    static bool IsShown(const Engine::GameObject& object) { return object.ActiveInHierarchy(); }
    static bool IsShown(const Engine::Component& component) { return IsShown(component.GetGameObject()); }
    // The Text must be on this very object; children are not searched.
    static std::string TextOf(const Engine::GameObject& object) {
        return object.GetComponent<Engine::UI::Text>()->text;
    }
    static int Flag() { return Mechanics::DataStorage::GetInt(kFlagKey); }
    // Hands out the wallet itself, so setting its value in a test changes the balance the game
    // works with.
    static Mechanics::Economics::CurrencyWallet& Coins() {
        using namespace Mechanics::Economics;
        return *(*CurrencyManager::Instance())[CurrencyTag::Coin];
    }

    Testing::UiDriver ui{runner};
    // Both fixtures below get the client id this way, so it is the services behind the scene that
    // make the difference between them.
    GameScene scene{LevelCatalogue::Load(kAssets), WithGoogleClient(GameSettings::Load(kAssets))};
};

// Provides preferences and plain headless services but no accounts, which the screen has to treat
// as sign-in not being set up even though a client id is present.
class NothingSetUpTest : public SignInScreenTest {
protected:
    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
};

TEST_F(NothingSetUpTest, TheScreenSaysSignInIsNotSetUpAndItsButtonDoesNothing) {
    StartGame();
    OpenSignIn();
    SignInMenu& signIn = SignIn();
    ASSERT_TRUE(IsShown(*signIn.notSetUpNotice));
    EXPECT_EQ(TextOf(*signIn.notSetUpNotice),
              "Sign-in is not set up in this build. Play on: your coins stay on this device.");
    EXPECT_FALSE(IsShown(*signIn.notOnThisDeviceNotice));
    ASSERT_TRUE(IsShown(*signIn.googleSignIn));
    // The button stays visible but takes no input; the tap below confirms that, with a second of
    // frames for a late effect to show up.
    EXPECT_FALSE(signIn.googleSignIn->interactable);
    EXPECT_FALSE(IsShown(*signIn.googleSignUut));
    EXPECT_FALSE(IsShown(*signIn.removeUserButton));
    EXPECT_FALSE(IsShown(*signIn.appleSignIn)) << "no Sign in with Apple on a desktop";
    EXPECT_FALSE(IsShown(*signIn.appleSignOut));

    ui.TapOn(*signIn.googleSignIn);
    runner.StepSeconds(1.0, kFrame);
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(IsOpen(signIn));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(log.Contains("Current user: "));
}

// Bases are built in the order written, and members after them, so the fakes of AccountServices
// exist before services is made and are destroyed after it.
class FakeServicesTest : public Testing::AccountServices, public SignInScreenTest {
protected:
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings",
                                                {"en-US"},
                                                Engine::Headless::HeadlessServices::Device::Fake,
                                                Engine::Headless::HeadlessServices::AdNetworks::Fake,
                                                Engine::Headless::HeadlessServices::Accounts::AsProvided};
};

TEST_F(FakeServicesTest, SigningInWithGoogleBringsTheCloudBalanceAndTheLevelChoiceThenRemovalClearsIt) {
    StartGame();
    // A local balance unlike the cloud's: 12.5 at the end means the cloud value replaced the 40,
    // where adding would have given 52.5.
    Coins().InitValue(40);
    OpenSignIn();
    SignInMenu& signIn = SignIn();
    EXPECT_FALSE(IsShown(*signIn.notSetUpNotice));
    EXPECT_EQ(log.Count("Auth Manager"), 1) << "signed out: the screen names the manager and both buttons";
    EXPECT_EQ(log.Count("Google Sign In Button"), 1);
    ASSERT_TRUE(signIn.googleSignIn->interactable);
    ui.TapOn(*signIn.googleSignIn);
    ASSERT_EQ(google.requests.size(), 1u);
    EXPECT_EQ(google.requests[0].configuration.WebClientId, "web-client-id.apps.example");

    // Each answer gets a frame to be acted on before the next one is given, as the following
    // request is sent only in response to it.
    google.Succeed(0);
    Step();
    cloud.SucceedSignIn(0, "u1");
    Step();
    ASSERT_EQ(cloud.RequestsOf(Kind::Get).size(), 1u);
    EXPECT_TRUE(IsOpen(signIn)) << "until the balance came";
    // The index counts all requests, not just the reads, so the newest one is size() - 1.
    cloud.SucceedRead(static_cast<int>(cloud.requests.size()) - 1, 12.5);
    runner.StepFrames(2, kFrame);
    EXPECT_FALSE(IsOpen(signIn));
    EXPECT_TRUE(IsOpen(Choice()));
    EXPECT_EQ(Coins().CurrencyValue(), 12.5f);

    // Opened again, the same screen must now show its signed-in side.
    OpenSignIn();
    EXPECT_FALSE(IsShown(*signIn.googleSignIn));
    EXPECT_TRUE(IsShown(*signIn.googleSignUut));
    ASSERT_TRUE(IsShown(*signIn.removeUserButton));
    EXPECT_TRUE(log.Contains("Current user: u1"));

    // Removal asks first: this tap only brings up the question, and the Remove Button inside it is
    // what confirms.
    ui.TapOn(*signIn.removeUserButton);
    ASSERT_TRUE(IsShown(*signIn.confirmUserRemoving));
    const Engine::UI::Button* remove = Testing::UiDriver::ShownButton(world, "Remove Button");
    ASSERT_NE(remove, nullptr);
    ui.TapOn(*remove);
    EXPECT_FALSE(IsShown(*signIn.confirmUserRemoving));
    ASSERT_TRUE(IsShown(*signIn.removeUserPopUp));
    // The request is looked for after 2.1 seconds, not straight after the tap.
    runner.StepSeconds(2.1, kFrame);
    const auto removals = cloud.RequestsOf(Kind::Remove);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0]->path, "/users/u1");
    // Only now does the cloud confirm the removal; the flag and the coins are checked after that
    // answer.
    cloud.SucceedWrite(static_cast<int>(cloud.requests.size()) - 1);
    Step();
    EXPECT_EQ(Flag(), 0);
    EXPECT_EQ(Coins().CurrencyValue(), 0.0f);

    ui.TapOn(*signIn.afterUserRemoveOkButton);
    EXPECT_FALSE(IsOpen(signIn));
    EXPECT_TRUE(IsOpen(Choice()));
    OpenSignIn();
    EXPECT_TRUE(IsShown(*signIn.googleSignIn)) << "the flag is 0: signed out";
    EXPECT_FALSE(IsShown(*signIn.removeUserPopUp)) << "closing hid the message";
    // Searches the log of the whole walk, so this text may not appear at any stage from sign-in to
    // removal.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("google-id-token-secret"), std::string::npos) << line;
    }
}

TEST_F(FakeServicesTest, AScreenClosedWithTheRemovalQuestionOpenOpensWithoutIt) {
    // The flag and the cloud user have to agree and be in place before the game starts, so that
    // the screen opens signed in.
    Mechanics::DataStorage::SetInt(kFlagKey, 1);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1")); // the session behind the flag
    StartGame();
    OpenSignIn();
    SignInMenu& signIn = SignIn();
    ui.TapOn(*signIn.removeUserButton);
    ASSERT_TRUE(IsShown(*signIn.confirmUserRemoving));
    runner.Touches().PressKey(Engine::KeyCode::O); // every screen closes, the level choice opens
    Step();
    EXPECT_FALSE(IsOpen(signIn));
    OpenSignIn();
    // Hiding the screen must also drop the question. The missing Keep Button confirms it from the
    // player's side, and the empty request list shows that an unanswered question removes nothing.
    EXPECT_FALSE(IsShown(*signIn.confirmUserRemoving));
    EXPECT_EQ(Testing::UiDriver::ShownButton(world, "Keep Button"), nullptr);
    EXPECT_TRUE(cloud.RequestsOf(Kind::Remove).empty());
}

TEST_F(FakeServicesTest, ASignInThatEndsAfterTheWayHomeOpensTheLevelChoiceOfTheNewScene) {
    StartGame();
    OpenSignIn();
    ui.TapOn(*SignIn().googleSignIn);
    // The Google request made by the old screen is still open while its scene is replaced.
    world.LoadScene(0); // the finish screen's way home, while the browser is still open
    runner.StepSeconds(2.2, kFrame);
    // Taken after the reload, so it refers to the new scene's level choice.
    LevelChooseMenu& newChoice = Choice();
    ui.TapOn(*newChoice.signInButton);
    ASSERT_TRUE(IsOpen(SignIn()));

    // Request 0 came from the screen that is gone. Its answer has to act on the screens present
    // now, not on those that asked.
    google.Succeed(0);
    Step();
    cloud.SucceedSignIn(0, "u1");
    Step();
    // A null balance in place of a number: the sign-in must still run to its end and close the
    // screen.
    cloud.SucceedRead(static_cast<int>(cloud.requests.size()) - 1, nullptr);
    runner.StepFrames(2, kFrame);
    EXPECT_FALSE(IsOpen(SignIn())) << "the new scene's screen manager switched";
    EXPECT_TRUE(IsOpen(newChoice));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FakeServicesTest, SigningOutOfGoogleEndsTheCloudSessionAndTheScreenOffersTheSignInAtOnce) {
    Mechanics::DataStorage::SetInt(kFlagKey, 1);
    cloud.SetCurrentUser(Testing::FakeCloud::MakeUser("u1"));
    StartGame();
    OpenSignIn();
    SignInMenu& signIn = SignIn();
    ASSERT_TRUE(IsShown(*signIn.googleSignUut));
    ASSERT_TRUE(IsShown(*signIn.removeUserButton));

    // No Step follows the tap, so the screen must already have changed by the time the tap is
    // done.
    ui.TapOn(*signIn.googleSignUut);
    // Exactly one sign-out on each side: leaving Google must end the cloud session as well, and
    // neither may be ended twice.
    EXPECT_EQ(google.signOuts, 1);
    EXPECT_EQ(cloud.signOuts, 1);
    EXPECT_EQ(Flag(), 0);
    EXPECT_TRUE(IsOpen(signIn));
    EXPECT_TRUE(IsShown(*signIn.googleSignIn));
    EXPECT_FALSE(IsShown(*signIn.googleSignUut));
    EXPECT_FALSE(IsShown(*signIn.removeUserButton)) << "no account is signed in here to remove";
}

} // namespace
