#pragma once

#include "platform/desktopads/TestAdSettings.h"
#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/firebase/FirebaseSettings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The settings that differ per build, read from assets/settings.json.
/// A setting the file leaves out keeps the code default of whatever uses it.
struct GameSettings {
    /// An address per platform: one for iPhone, one for Android and the rest.
    struct PlatformLink {
        std::string android;
        std::string ios;
    };

    /// The game's store pages, shared from the level-choice screen ("storeLinks").
    std::optional<PlatformLink> storeLinks;
    /// The privacy policy ("links" / "privacyPolicy").
    std::optional<PlatformLink> privacyPolicy;

    /// The ad networks ("ads").
    struct AdsSettings {
        enum class Network { None, AdMob, Orbit };

        /// The preferred network ("defaultNetwork": "admob", "orbit" or "none").
        Network defaultNetwork = Network::AdMob;
        /// "admob" / "rewardedUnitId".
        std::optional<std::string> admobRewardedUnitId;
        /// "orbit" / "androidGameId", "iosGameId", "testMode".
        std::string orbitAndroidGameId;
        std::string orbitIosGameId;
        std::optional<bool> orbitTestMode;
        /// How the desktop's test ads behave ("testAds").
        Services::DesktopAds::TestAdSettings testAds;
    };
    AdsSettings ads;

    /// The accounts' hosted services ("cloud"): the Firebase project
    /// ("apiKey", "databaseUrl", "authUrl", "tokenUrl") and Google sign-in
    /// ("google": "clientId", the OAuth client the ID token is asked for,
    /// on a desktop one of the "desktop app" kind; "clientSecret",
    /// "authorizationUrl", "tokenUrl", "revokeUrl"). Left empty, the game
    /// plays offline and sign-in is not set up.
    struct CloudSettings {
        Services::Firebase::FirebaseSettings firebase;
        Services::DesktopSignIn::GoogleDesktopSettings google;

        bool HasFirebase() const { return firebase.HasAuthentication() && firebase.HasDatabase(); }
    };
    CloudSettings cloud;

    /// A missing or broken file gives no settings and an error line, and so
    /// does a link the game would not open (Services::IsSafeLink) or a
    /// number beyond its limits (the line names the key and the limit).
    static GameSettings Load(const std::filesystem::path& assetsFolder);
    /// The same, from a settings file elsewhere (--settings).
    static GameSettings LoadFile(const std::filesystem::path& file);
    /// The same from the text of `file` (which only names it on the log).
    static GameSettings Parse(std::string_view text, const std::filesystem::path& file);
};

} // namespace Game
