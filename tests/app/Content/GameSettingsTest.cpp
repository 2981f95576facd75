/*
 * Writes small JSON texts to a settings file in a temporary folder, loads them with
 * GameSettings::Load and checks the values together with the errors logged on the way. The log
 * capture starts before each load, so the error count tells an accepted file from a refused one.
 * Two tests load the source tree's own assets instead, so an edit to the shipped settings can fail
 * them.
 */
#include "app/Content/GameSettings.h"

#include "platform/engine/Log.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using Game::GameSettings;
using Network = GameSettings::AdsSettings::Network;

class GameSettingsTest : public ::testing::Test {
protected:
    // Load takes the folder and finds settings.json in it. The stream is a temporary that closes
    // at the end of its statement, so the whole text is on disk before Load opens it. Another call
    // in the same test overwrites the file.
    GameSettings Read(const std::string& text) {
        std::ofstream(folder / "settings.json") << text;
        return GameSettings::Load(folder.Path());
    }

    // Errors from every Read in a test gather here until Clear is called.
    Engine::LogCapture log;
    Testing::TempFolder folder;
};

TEST_F(GameSettingsTest, TheAdsSectionSetsTheNetworksAndTheTestAds) {
    const GameSettings settings = Read(R"({"ads": {
        "defaultNetwork": "orbit",
        "admob": {"rewardedUnitId": "unit-1"},
        "orbit": {"androidGameId": "a-1", "iosGameId": "i-1", "testMode": false},
        "testAds": {"failLoads": true, "failShows": true, "countdownSeconds": 2, "loadSeconds": 0.5}}})");
    EXPECT_EQ(settings.ads.defaultNetwork, Network::Orbit);
    EXPECT_EQ(settings.ads.admobRewardedUnitId, "unit-1");
    EXPECT_EQ(settings.ads.orbitAndroidGameId, "a-1");
    EXPECT_EQ(settings.ads.orbitIosGameId, "i-1");
    EXPECT_EQ(settings.ads.orbitTestMode, false);
    EXPECT_TRUE(settings.ads.testAds.failLoads);
    EXPECT_TRUE(settings.ads.testAds.failShows);
    // Exact comparison works because 2 and 0.5 have exact binary forms.
    EXPECT_EQ(settings.ads.testAds.countdownSeconds, 2.0f);
    EXPECT_EQ(settings.ads.testAds.loadSeconds, 0.5f);
    // Defaults apply key by key: four values of testAds are given, yet the fifth still gets its 3
    // seconds.
    EXPECT_EQ(settings.ads.testAds.earlyExitSeconds, 3.0f) << "left out: the code default";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameSettingsTest, WhatTheFileLeavesOutKeepsTheCodeDefaults) {
    const GameSettings settings = Read(R"({"ads": {"defaultNetwork": "none"}})");
    EXPECT_EQ(settings.ads.defaultNetwork, Network::None);
    // A unit id that was left out tests false, so callers can tell "not given" from a given text.
    EXPECT_FALSE(settings.ads.admobRewardedUnitId);
    EXPECT_FALSE(settings.ads.orbitTestMode);
    EXPECT_FALSE(settings.ads.testAds.failLoads);
    EXPECT_EQ(settings.ads.testAds.countdownSeconds, 5.0f);
    // An empty object is a valid file and yields AdMob, which proves that None above came from the
    // file and not from the default.
    EXPECT_EQ(Read("{}").ads.defaultNetwork, Network::AdMob);
}

TEST_F(GameSettingsTest, AnUnknownNetworkIsAnErrorAndNoSettingIsTaken) {
    const GameSettings settings =
        Read(R"({"storeLinks": {"android": "https://a", "ios": "https://i"}, "ads": {"defaultNetwork": "other"}})");
    EXPECT_EQ(log.Errors().size(), 1u);
    // The links in this file are good, but one bad value elsewhere makes the loader drop the whole
    // file and return the defaults.
    EXPECT_FALSE(settings.storeLinks);
    EXPECT_EQ(settings.ads.defaultNetwork, Network::AdMob);
}

TEST_F(GameSettingsTest, ALinkTheGameWouldNotOpenOrANumberBeyondItsLimitIsAnErrorNamingTheKey) {
    struct Case {
        const char* file;
        // Part of the expected error text, matched with find, so the wording around it may change.
        const char* named;
    };
    // Each text holds one bad value, often next to a good one, so exactly one error is due. For
    // example, 1e30 exceeds 3600, is logged as 1e+30, and the countdown stays at its default of 5.
    const Case cases[] = {
        {R"({"storeLinks": {"android": "--help", "ios": "https://a"}})", "storeLinks/android is no link"},
        {R"({"storeLinks": {"android": "https://a", "ios": "file:///etc/passwd"}})", "storeLinks/ios is no link"},
        {R"({"links": {"privacyPolicy": {"android": "http://example.com", "ios": "https://a"}}})",
         "privacyPolicy/android is no link"},
        {R"({"ads": {"testAds": {"countdownSeconds": 1e30}}})", "countdownSeconds is 1e+30, above the limit 3600"},
        {R"({"ads": {"testAds": {"earlyExitSeconds": -1}}})", "earlyExitSeconds is -1, below the limit 0"},
    };
    for (const Case& c : cases) {
        // Without this the errors of earlier cases would add up and the count of 1 below would
        // fail from the second case on.
        log.Clear();
        const GameSettings settings = Read(c.file);
        EXPECT_FALSE(settings.storeLinks || settings.privacyPolicy) << c.file;
        // For the 1e30 case this also shows that a number out of range is not clamped: the result
        // is 5, not 3600.
        EXPECT_EQ(settings.ads.testAds.countdownSeconds, 5.0f) << c.file;
        // An ASSERT, since the next line reads the first error and must not run on an empty list.
        ASSERT_EQ(log.Errors().size(), 1u) << c.file;
        EXPECT_NE(log.Errors()[0].find(c.named), std::string::npos) << log.Errors()[0];
    }
    // Plain http was refused for another host in the table above, but is accepted for the loopback
    // address, with port and path kept as written.
    EXPECT_EQ(Read(R"({"links": {"privacyPolicy": {"android": "http://127.0.0.1:8080/p", "ios": "https://a"}}})")
                  .privacyPolicy->android,
              "http://127.0.0.1:8080/p")
        << "a page on this machine is fine";
}

TEST_F(GameSettingsTest, TheShippedSettingsAskForTestAdsFromAdMob) {
    const GameSettings settings = GameSettings::Load(POUNCE_SOURCE_ASSETS);
    EXPECT_EQ(settings.ads.defaultNetwork, Network::AdMob);
    // The id is spelled out here, so changing the shipped unit means changing this test with it.
    EXPECT_EQ(settings.ads.admobRewardedUnitId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(settings.ads.orbitTestMode, true);
    EXPECT_FALSE(settings.ads.orbitAndroidGameId.empty());
    // Catches a failure switch that was turned on for a trial and left in the shipped file.
    EXPECT_FALSE(settings.ads.testAds.failLoads || settings.ads.testAds.failShows);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameSettingsTest, TheCloudSectionNamesTheProjectAndTheGoogleClientAndKeepsTheEndpointsItLeavesOut) {
    // Firebase and Google each have a tokenUrl. The text sets only Google's, and sets authUrl but
    // not authorizationUrl, so a mix-up between the similar keys would show.
    const GameSettings settings = Read(R"({"cloud": {
        "apiKey": "key-1", "databaseUrl": "https://pounce-1.firebaseio.com",
        "authUrl": "http://127.0.0.1:9099/identitytoolkit.googleapis.com",
        "google": {"clientId": "id-1.apps.googleusercontent.com", "clientSecret": "s-1",
                   "tokenUrl": "http://127.0.0.1:8000/token"}}})");
    const auto& cloud = settings.cloud;
    EXPECT_TRUE(cloud.HasFirebase());
    EXPECT_EQ(cloud.firebase.apiKey, "key-1");
    EXPECT_EQ(cloud.firebase.databaseUrl, "https://pounce-1.firebaseio.com");
    EXPECT_EQ(cloud.firebase.authUrl, "http://127.0.0.1:9099/identitytoolkit.googleapis.com");
    // Keeps its default although the Google token endpoint was overridden.
    EXPECT_EQ(cloud.firebase.tokenUrl, "https://securetoken.googleapis.com");
    EXPECT_EQ(cloud.google.clientId, "id-1.apps.googleusercontent.com");
    EXPECT_EQ(cloud.google.clientSecret, "s-1");
    EXPECT_EQ(cloud.google.tokenUrl, "http://127.0.0.1:8000/token");
    EXPECT_EQ(cloud.google.authorizationUrl, "https://accounts.google.com/o/oauth2/v2/auth");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameSettingsTest, TheShippedSettingsSetUpNoCloudSoTheGamePlaysOffline) {
    const GameSettings settings = GameSettings::Load(POUNCE_SOURCE_ASSETS);
    EXPECT_FALSE(settings.cloud.HasFirebase());
    EXPECT_FALSE(settings.cloud.google.IsSetUp());
    // The endpoint defaults are present even with no project, so a filled endpoint does not count
    // as being set up.
    EXPECT_EQ(settings.cloud.firebase.tokenUrl, "https://securetoken.googleapis.com");
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
