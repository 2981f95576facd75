#include "platform/services/DataFolderLock.h"
#include "tests/e2e/GameProcess.h"
#include "tests/support/AuthEmulator.h"
#include "tests/support/FakeGoogleAccounts.h"
#include "tests/support/FakeRealtimeDatabase.h"
#include "tests/support/ReadText.h"
#include "tests/support/ScopedEnvironment.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

using nlohmann::json;
using Testing::AuthEmulator;
using Testing::GameProcess;

constexpr const char* kClientId = "4242-desktop.apps.googleusercontent.com";

json Preferences(const GameProcess& game) {
    return json::parse(Testing::ReadText(game.PreferencesFile()), nullptr, false);
}

/// A step of the run's script could not be done (a button that never showed).
bool Failed(const GameProcess& game) {
    return game.Output().find("Script line ") != std::string::npos;
}

/// The real game against the Auth emulator, a loopback database and a
/// loopback Google, with the test's own "browser": an xdg-open first on
/// the PATH that fetches the sign-in page and follows it back to the game,
/// as the system's browser would.
class CloudRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AuthEmulator::Running());
        AuthEmulator::Reset();
        const std::filesystem::path tools = game.Folder() / "tools";
        std::filesystem::create_directories(tools);
        std::ofstream(tools / "xdg-open") << "#!/usr/bin/env python3\n"
                                             "import sys, urllib.request\n"
                                             "opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))\n"
                                             "opener.open(sys.argv[1], timeout=60).read()\n";
        std::filesystem::permissions(tools / "xdg-open", std::filesystem::perms::owner_all);
        path.emplace("PATH", (tools.string() + ":" + std::getenv("PATH")).c_str());

        json settings = json::parse(Testing::ReadText(std::filesystem::path(POUNCE_SOURCE_ASSETS) / "settings.json"));
        const auto emulator = AuthEmulator::Settings(database.Url());
        settings["cloud"] = {{"apiKey", emulator.apiKey},
                             {"databaseUrl", emulator.databaseUrl},
                             {"authUrl", emulator.authUrl},
                             {"tokenUrl", emulator.tokenUrl},
                             {"google",
                              {{"clientId", kClientId},
                               {"authorizationUrl", google.AuthorizationUrl()},
                               {"tokenUrl", google.TokenUrl()},
                               {"revokeUrl", google.RevokeUrl()}}}};
        settingsFile = game.Folder() / "cloud-settings.json";
        std::ofstream(settingsFile) << settings.dump(2);
    }

    int Play(const char* script, const char* shots) { return game.Run(Arguments(script, shots)); }
    /// The game's command line for `script`, its screenshots in `shots`, in the player's data folder.
    std::vector<std::string> Arguments(const char* script, const char* shots) const {
        return {"--offscreen",
                "--seed",
                "11",
                "--settings",
                settingsFile.string(),
                "--script",
                std::string(POUNCE_E2E_CLOUD_FOLDER) + "/" + script,
                "--screenshots",
                (game.Folder() / shots).string(),
                "--data-dir",
                game.PlayerData().string()};
    }
    /// The coins in the wallet file, and whose cloud balance misses some of them.
    double Coins() const { return Preferences(game).value("coins", -1.0); }
    std::string UnsentCoinsOf() const { return Preferences(game).value("unsentCoinsOf", std::string()); }
    /// Calls of the database that change it.
    std::size_t Changes() const {
        std::size_t changes = 0;
        for (const auto& call : database.Calls()) {
            changes += call.method != "GET";
        }
        return changes;
    }

    /// The user the database saw, from the ID token of its last request.
    std::string UserOfLastCall() const {
        const auto calls = database.Calls();
        return calls.empty() ? std::string() : calls.back().path.substr(6, calls.back().path.find('/', 6) - 6);
    }

    GameProcess game;
    /// Another copy of the game on the same data folder.
    GameProcess otherCopy;
    Testing::FakeRealtimeDatabase database;
    Testing::FakeGoogleAccounts google{kClientId};
    // No run may reach the machine's own secret store: the session goes to session.json.
    Testing::ScopedEnvironment noBus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    std::optional<Testing::ScopedEnvironment> path;
    std::filesystem::path settingsFile;
    std::vector<std::string> logs;
};

TEST_F(CloudRoadTest, SignInEarnRestartSignOutAndRemoveKeepTheCoinsInTheCloudAndNoTokenAnywhereElse) {
    const std::filesystem::path sessionFile = game.PlayerData() / "session.json";

    // The first start: signed in with Google, one play's coins in the cloud.
    ASSERT_EQ(Play("sign-in.script", "first"), 0) << game.Output();
    logs.push_back(game.Output());
    ASSERT_EQ(google.Exchanges(), 1) << game.Output();
    const auto coins = game.NumberAfter("the coin wallet holds ");
    ASSERT_TRUE(coins) << game.Output();
    EXPECT_GT(*coins, 0.0) << "the play caught something";
    const std::string user = UserOfLastCall();
    ASSERT_FALSE(user.empty()) << "the database was reached";
    EXPECT_EQ(database.ValueAt("users/" + user + "/currency"), json(*coins));
    EXPECT_EQ(Preferences(game).value("AppleUserId", 0), 1) << "the signed-in flag";
    EXPECT_EQ(Preferences(game).value("coins", -1.0), *coins);
    struct stat status {};
    ASSERT_EQ(::stat(sessionFile.c_str(), &status), 0) << "the session is kept for the next start";
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const std::string refreshToken = json::parse(Testing::ReadText(sessionFile)).value("refreshToken", "");
    EXPECT_FALSE(refreshToken.empty());

    // The next start: the same user at once, and nothing downloaded: a
    // cloud value changed meanwhile does not replace the coins here.
    database.SetValueAt("users/" + user + "/currency", 999);
    const std::size_t callsBefore = database.Calls().size();
    ASSERT_EQ(Play("restart.script", "second"), 0) << game.Output();
    logs.push_back(game.Output());
    EXPECT_NE(game.Output().find("Current user: " + user), std::string::npos) << game.Output();
    EXPECT_EQ(database.Calls().size(), callsBefore) << "no request at start-up";
    EXPECT_EQ(Preferences(game).value("coins", -1.0), *coins);
    EXPECT_EQ(google.Exchanges(), 1) << "no browser either";

    // A second copy, started while another holds the data folder, plays
    // without saving: its sign-out does not touch the kept session.
    const std::string keptSession = Testing::ReadText(sessionFile);
    {
        const Services::DataFolderLock other(sessionFile.parent_path());
        ASSERT_EQ(other.GetState(), Services::DataFolderLock::State::Held);
        ASSERT_EQ(Play("sign-out.script", "second-copy"), 0) << game.Output();
        logs.push_back(game.Output());
    }
    EXPECT_NE(game.Output().find("the sign-in kept by the other copy stays as it is"), std::string::npos)
        << game.Output();
    EXPECT_FALSE(Failed(game)) << game.Output();
    EXPECT_EQ(Testing::ReadText(sessionFile), keptSession);
    EXPECT_EQ(Preferences(game).value("AppleUserId", 0), 1);

    // Signing out of Google signs out of the game: the flag goes to 0 and
    // the kept session goes, so the next start finds the player signed out.
    ASSERT_EQ(Play("sign-out.script", "fourth"), 0) << game.Output();
    logs.push_back(game.Output());
    EXPECT_FALSE(Failed(game)) << game.Output();
    EXPECT_EQ(Preferences(game).value("AppleUserId", -1), 0);
    EXPECT_FALSE(std::filesystem::exists(sessionFile));

    // Signed out at the next start, signed in again, then the account
    // removed: the node is gone, the zero that follows is not written, and
    // no sign-in is kept for the start after.
    ASSERT_EQ(Play("sign-in-and-remove.script", "fifth"), 0) << game.Output();
    logs.push_back(game.Output());
    EXPECT_FALSE(Failed(game)) << game.Output();
    EXPECT_EQ(google.Exchanges(), 2) << game.Output();
    EXPECT_EQ(database.ValueAt("users/" + user), json(nullptr));
    EXPECT_EQ(database.Calls().back().method, "DELETE");
    EXPECT_EQ(Preferences(game).value("AppleUserId", -1), 0);
    EXPECT_EQ(Preferences(game).value("coins", -1.0), 0.0);
    EXPECT_FALSE(std::filesystem::exists(sessionFile));

    // Every credential handed out on the way: Google's codes and tokens,
    // Firebase's ID tokens and its refresh token.
    std::vector<std::string> secrets = google.Secrets();
    for (const auto& call : database.Calls()) {
        secrets.push_back(call.idToken);
    }
    secrets.push_back(refreshToken);
    std::sort(secrets.begin(), secrets.end());
    secrets.erase(std::unique(secrets.begin(), secrets.end()), secrets.end());
    ASSERT_GE(secrets.size(), 5u) << "a code, Google's two tokens, an ID token and the refresh token";
    const Testing::FakeGoogleAccounts::Account player;
    for (const std::string& log : logs) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(log.find(secret), std::string::npos) << "a credential in the log";
        }
        EXPECT_EQ(log.find(player.email), std::string::npos) << "the player's e-mail in the log";
        EXPECT_EQ(log.find(player.name), std::string::npos) << "the player's name in the log";
    }
    for (const auto& file : GameProcess::FilesUnder(game.Folder())) {
        if (file == sessionFile) {
            continue;
        }
        const std::string contents = Testing::ReadText(file);
        for (const std::string& secret : secrets) {
            EXPECT_EQ(contents.find(secret), std::string::npos) << "a credential in " << file;
        }
        EXPECT_EQ(contents.find(player.email), std::string::npos) << "the player's e-mail in " << file;
    }
}

TEST_F(CloudRoadTest, EveryCoinReachesTheCloudOnceWhicheverCopyPlaysAndHoweverTheGameEnds) {
    const std::filesystem::path sessionFile = game.PlayerData() / "session.json";
    ASSERT_EQ(Play("sign-in.script", "first"), 0) << game.Output();
    const std::string user = UserOfLastCall();
    ASSERT_FALSE(user.empty()) << game.Output();
    const std::string currency = "users/" + user + "/currency";
    const double first = Coins();
    ASSERT_GT(first, 0.0);
    ASSERT_EQ(database.ValueAt(currency), json(first));

    // Two copies signed in on one data folder: the one that plays without
    // saving plays, is credited and removes the cloud coins; neither the
    // cloud nor the kept sign-in hears of it.
    const std::string keptSession = Testing::ReadText(sessionFile);
    const std::size_t changesBefore = Changes();
    ASSERT_TRUE(otherCopy.Start(Arguments("hold-the-folder.script", "holding")));
    ASSERT_TRUE(otherCopy.WaitForOutput("screenshot " + (game.Folder() / "holding").string()));
    EXPECT_EQ(Play("play-and-remove.script", "without-saving"), 0) << game.Output();
    otherCopy.Signal(SIGKILL);
    otherCopy.Wait();
    EXPECT_FALSE(Failed(game)) << game.Output();
    EXPECT_NE(game.Output().find("this copy plays without saving"), std::string::npos) << game.Output();
    EXPECT_NE(game.Output().find("The cloud is left as it is"), std::string::npos) << game.Output();
    EXPECT_EQ(Changes(), changesBefore) << "no write, no removal";
    EXPECT_EQ(database.ValueAt(currency), json(first));
    EXPECT_EQ(Testing::ReadText(sessionFile), keptSession);
    EXPECT_EQ(Coins(), first);

    // A quit half a second after a play was credited: its coins go at the quit.
    ASSERT_EQ(Play("play-and-quit.script", "quit"), 0) << game.Output();
    const double second = Coins();
    ASSERT_GT(second, first) << game.Output();
    EXPECT_EQ(database.ValueAt(currency), json(second)) << game.Output();
    EXPECT_EQ(UnsentCoinsOf(), "") << "the cloud holds them";

    // A kill while the upload of a play's coins still waits (the next play
    // paused, so game time stands still): the coins are marked as unsent.
    json preferences = Preferences(game);
    preferences["catLockState"] = "false"; // as the owner sets it in the settings pop-up
    std::ofstream(game.PreferencesFile()) << preferences.dump();
    ASSERT_TRUE(game.Start(Arguments("play-and-pause.script", "killed")));
    ASSERT_TRUE(game.WaitForOutput("screenshot " + (game.Folder() / "killed" / "paused.png").string()));
    game.Signal(SIGKILL);
    game.Wait();
    const double third = Coins();
    ASSERT_GT(third, second) << game.Output();
    EXPECT_EQ(database.ValueAt(currency), json(second)) << "killed before the upload";
    EXPECT_EQ(UnsentCoinsOf(), user);

    // The next start sends them before anything else; a sign-out and a
    // sign-in again then read back every coin.
    ASSERT_EQ(Play("sign-out-and-in.script", "restart"), 0) << game.Output();
    EXPECT_FALSE(Failed(game)) << game.Output();
    EXPECT_EQ(database.ValueAt(currency), json(third));
    EXPECT_EQ(Coins(), third);
    EXPECT_EQ(UnsentCoinsOf(), "");
    EXPECT_EQ(Preferences(game).value("AppleUserId", 0), 1) << "signed in again";
}

} // namespace
