/*
 * Checks which account services a desktop game offers, with and without a cloud project in its
 * settings, and what becomes of a kept sign-in. Constructing DesktopAccountServices puts the
 * services in place and destroying it withdraws them, so the tests reach them through
 * Services::Platform while the object lives. Answers are delivered on the world's main thread,
 * which Await has to run until a task is done. A session file, where one is needed, must be
 * written before the services are constructed, because the user is signed in from it at the start.
 */
#include "app/Desktop/DesktopAccountServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/ProvidedClient.h"
#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/FakeTokenService.h"
#include "tests/support/ReadText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TaskPump.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Game::DesktopAccountServices;
using Game::GameSettings;
using Services::DependencyStatus;

class DesktopAccountServicesTest : public ::testing::Test {
protected:
    Engine::LogCapture log;
    // Takes the address of the D-Bus session bus out of the environment for the length of a test,
    // so the outcome does not depend on the desktop session of the machine it runs on.
    Testing::ScopedEnvironment noBus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    Testing::TempFolder folder;
    Engine::World world;
};

TEST_F(DesktopAccountServicesTest, WithoutSettingsTheCloudAndGoogleAreNotSetUpAndAppleIsNotOnDesktops) {
    // Default settings name no cloud project, which is the case under test.
    const DesktopAccountServices services(world, GameSettings::CloudSettings{}, folder / "session.json");
    const auto check = Services::Platform::Get<Services::CloudBackend>().CheckDependencies();
    ASSERT_TRUE(Testing::Await(world.MainThread(), check).IsSucceeded());
    EXPECT_EQ(check.Result(), DependencyStatus::UnavailableNotSetUp);
    auto& google = Services::Platform::Get<Services::GoogleSignInService>().DefaultInstance();
    const auto signIn = google.SignIn();
    // Checked without Await: the sign-in fails at once instead of leaving a task that would have
    // to be pumped.
    ASSERT_TRUE(signIn.IsFaulted());
    EXPECT_EQ(signIn.GetFault().inner->Status, Services::GoogleSignInStatus::DeveloperError);
    EXPECT_FALSE(Services::Platform::Get<Services::AppleSignIn>().IsCurrentPlatformSupported());
    EXPECT_TRUE(Services::Platform::Has<Services::Crypto>());
    EXPECT_TRUE(folder.Names().empty()) << "nothing kept";
}

TEST_F(DesktopAccountServicesTest, AProjectInTheSettingsIsFirebaseWithTheSessionKeptBesideThePreferences) {
    GameSettings::CloudSettings settings;
    settings.firebase.apiKey = "key";
    settings.firebase.databaseUrl = "https://pounce-test.invalid";
    // An output stream does not create folders, so the directory has to exist before the session
    // file is written.
    std::filesystem::create_directories(folder / "Pounce");
    std::ofstream(folder / "Pounce" / "session.json")
        << R"({"userId":"u-7","email":"e@x.org","displayName":"","providerId":"google.com","refreshToken":"r"})";
    {
        // Given the path of the preferences, SessionFileBeside leads to session.json in the same
        // folder, the file written above. The services live only in this block, so the check after
        // it can see them withdrawn.
        const DesktopAccountServices services(
            world, settings, DesktopAccountServices::SessionFileBeside(folder / "Pounce" / "preferences.json"));
        const auto check = Services::Platform::Get<Services::CloudBackend>().CheckDependencies();
        ASSERT_TRUE(Testing::Await(world.MainThread(), check).IsSucceeded());
        EXPECT_EQ(check.Result(), DependencyStatus::Available);
        const auto user = Services::Platform::Get<Services::CloudAuth>().CurrentUser();
        ASSERT_TRUE(user) << "the kept session, at start-up, without a request";
        EXPECT_EQ(user->UserId, "u-7");
        // Has to happen while the services are still there; it is this call, not their end, that
        // is meant to remove the file.
        Services::Platform::Get<Services::CloudAuth>().SignOut();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "Pounce" / "session.json")) << "signing out removes it";
    EXPECT_FALSE(Services::Platform::Has<Services::CloudBackend>()) << "withdrawn with the services";
}

TEST_F(DesktopAccountServicesTest, ACopyThatPlaysWithoutSavingReadsTheKeptSessionAndChangesNeitherItNorTheCloud) {
    GameSettings::CloudSettings settings;
    settings.firebase.apiKey = "key";
    settings.firebase.databaseUrl = "https://pounce-test.invalid";
    const std::filesystem::path sessionFile = folder / "Pounce" / "session.json";
    std::filesystem::create_directories(sessionFile.parent_path());
    // Kept as a string so that the file can be compared at the end with exactly what was written.
    const std::string kept =
        R"({"userId":"u-7","email":"e@x.org","displayName":"","providerId":"google.com","refreshToken":"r"})";
    std::ofstream(sessionFile) << kept;
    {
        // Read-only access is what sets this test apart: the session is still read and signs the
        // user in, but neither the file nor the database may be changed.
        const DesktopAccountServices services(world, settings, sessionFile,
                                              DesktopAccountServices::SessionStore::Places::FileOnly,
                                              DesktopAccountServices::SessionStore::Access::ReadOnly);
        const auto check = Services::Platform::Get<Services::CloudBackend>().CheckDependencies();
        ASSERT_TRUE(Testing::Await(world.MainThread(), check).IsSucceeded());
        auto& auth = Services::Platform::Get<Services::CloudAuth>();
        ASSERT_TRUE(auth.CurrentUser()) << "signed in from the start, as the other copy is";
        const auto currency =
            Services::Platform::Get<Services::CloudDatabase>().RootReference().Child("users").Child("u-7");
        // Both changes are requested while the list is being built, before the first check. A
        // write and a removal are tried because each is a way to alter the cloud.
        for (const auto& change : {currency.Child("currency").SetValueAsync(106), currency.RemoveValueAsync()}) {
            ASSERT_TRUE(change.IsFaulted()) << "refused at once, nothing sent";
            EXPECT_EQ(change.GetFault().inner->code, Services::DatabaseErrorCode::ReadOnly);
        }
        // Clears the user in memory only, in contrast to the test above, where signing out also
        // deletes the file.
        auth.SignOut();
        EXPECT_EQ(auth.CurrentUser(), nullptr) << "signed out for this run";
    }
    EXPECT_EQ(Testing::ReadText(sessionFile), kept) << "the other copy's sign-in stays";
}

TEST_F(DesktopAccountServicesTest, AtTheQuitAChainOfRequestsRunsToItsEnd) {
    // The two fakes stand in for the token and database servers, and the settings point to their
    // addresses. They are declared before the services, so they outlive them and can still answer
    // while requests are being finished.
    Testing::FakeTokenService tokens{"u-7", "r"};
    Testing::FakeRealtimeDatabase database;
    GameSettings::CloudSettings settings;
    settings.firebase.apiKey = "key";
    settings.firebase.tokenUrl = tokens.Url();
    settings.firebase.databaseUrl = database.Url();
    const std::filesystem::path sessionFile = folder / "session.json";
    std::ofstream(sessionFile)
        << R"({"userId":"u-7","email":"e@x.org","displayName":"","providerId":"google.com","refreshToken":"r"})";
    DesktopAccountServices services(world, settings, sessionFile,
                                    DesktopAccountServices::SessionStore::Places::FileOnly);
    ASSERT_TRUE(
        Testing::Await(world.MainThread(), Services::Platform::Get<Services::CloudBackend>().CheckDependencies())
            .IsSucceeded());

    // The first request of a run renews the ID token first: the write is
    // sent only once that answer has been run.
    const auto write = Services::Platform::Get<Services::CloudDatabase>()
                           .RootReference()
                           .Child("users")
                           .Child("u-7")
                           .Child("currency")
                           .SetValueAsync(106);
    // Waiting only for requests already sent would not be enough: the write goes out after the
    // token's answer has been handled on the main thread, so that thread's work has to be run in
    // between.
    services.FinishRequests(std::chrono::minutes(1)); // returns once nothing is left, not at the limit
    // Exactly one renewal shows that the write went through the whole chain and that the token was
    // not fetched again on the way.
    EXPECT_EQ(tokens.Refreshes(), 1);
    EXPECT_EQ(database.ValueAt("users/u-7/currency"), 106);
    // The database already holds 106; this also requires that the answer has come back and
    // completed the caller's task.
    EXPECT_TRUE(write.IsSucceeded());
    EXPECT_FALSE(log.Contains("Quitting with cloud requests still unanswered"));
}

} // namespace
