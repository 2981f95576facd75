/*
 * Turns settings.json into a GameSettings value. Load picks the file, LoadFile reads it and Parse
 * runs SettingsOf on the parsed document, which hands the "ads" and "cloud" parts to AdsAt and
 * CloudAt. Parts left out keep their defaults. There is no recovery part by part: an exception
 * from any of these helpers reaches ParseAssetText, and Parse then logs one line and returns
 * default settings, so a single bad link also discards the ads and cloud values.
 */
#include "app/Content/GameSettings.h"

#include "app/Content/AssetFile.h"
#include "app/Content/CheckedNumber.h"
#include "platform/services/SafeLink.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

constexpr const char* kWhat = "Settings";
constexpr float kLongestTestAdSeconds = 3600.0f;

// `name` is the path of the key, such as "storeLinks/ios", so that the error line shows which link
// was refused and why.
std::string SafeLinkAt(const nlohmann::json& link, const std::string& name) {
    std::string url = link.get<std::string>();
    if (std::string why; !Services::IsSafeLink(url, why)) {
        throw std::invalid_argument(name + " is no link the game opens: " + why);
    }
    return url;
}

// A missing key gives nullopt and is no error. A key that is there must hold both platforms,
// because at() throws when "android" or "ios" is missing.
std::optional<GameSettings::PlatformLink> LinkAt(const nlohmann::json& parent, const char* key) {
    const auto it = parent.find(key);
    if (it == parent.end()) {
        return std::nullopt;
    }
    return GameSettings::PlatformLink{SafeLinkAt(it->at("android"), std::string(key) + "/android"),
                                      SafeLinkAt(it->at("ios"), std::string(key) + "/ios")};
}

GameSettings::AdsSettings AdsAt(const nlohmann::json& ads) {
    GameSettings::AdsSettings settings;
    // A missing key reads as "admob", which no branch below handles because AdMob is already the
    // default of AdsSettings. Any other unknown name throws, so a misspelt network is reported and
    // not silently replaced.
    const std::string network = ads.value("defaultNetwork", std::string("admob"));
    if (network == "orbit") {
        settings.defaultNetwork = GameSettings::AdsSettings::Network::Orbit;
    } else if (network == "none") {
        settings.defaultNetwork = GameSettings::AdsSettings::Network::None;
    } else if (network != "admob") {
        throw std::invalid_argument("ads/defaultNetwork is \"" + network + "\", not admob, orbit or none");
    }
    // The id stays an empty optional when it is left out, which keeps "not given" apart from a
    // given text.
    if (const auto admob = ads.find("admob"); admob != ads.end() && admob->contains("rewardedUnitId")) {
        settings.admobRewardedUnitId = admob->at("rewardedUnitId").get<std::string>();
    }
    if (const auto orbit = ads.find("orbit"); orbit != ads.end()) {
        settings.orbitAndroidGameId = orbit->value("androidGameId", std::string());
        settings.orbitIosGameId = orbit->value("iosGameId", std::string());
        // Set only when the key is there, so that a given false differs from no setting at all.
        if (orbit->contains("testMode")) {
            settings.orbitTestMode = orbit->at("testMode").get<bool>();
        }
    }
    if (const auto test = ads.find("testAds"); test != ads.end()) {
        // A reference into `settings`, so the assignments below land in the value returned. The
        // fallbacks are the defaults that TestAdSettings itself starts with.
        Services::DesktopAds::TestAdSettings& testAds = settings.testAds;
        testAds.failLoads = test->value("failLoads", testAds.failLoads);
        testAds.failShows = test->value("failShows", testAds.failShows);
        testAds.countdownSeconds =
            CheckedFloatOr(*test, "countdownSeconds", testAds.countdownSeconds, 0.0f, kLongestTestAdSeconds);
        testAds.loadSeconds = CheckedFloatOr(*test, "loadSeconds", testAds.loadSeconds, 0.0f, kLongestTestAdSeconds);
        testAds.earlyExitSeconds =
            CheckedFloatOr(*test, "earlyExitSeconds", testAds.earlyExitSeconds, 0.0f, kLongestTestAdSeconds);
    }
    return settings;
}

/// A text setting: the file's value when it gives one, else `fallback`.
std::string TextAt(const nlohmann::json& parent, const char* key, const std::string& fallback) {
    const auto it = parent.find(key);
    // An empty string in the file counts as given and replaces the fallback; a value that is not a
    // string throws.
    return it == parent.end() ? fallback : it->get<std::string>();
}

GameSettings::CloudSettings CloudAt(const nlohmann::json& cloud) {
    GameSettings::CloudSettings settings;
    // Also a reference into the result, as is `desktop` below; a copy here would lose what is
    // read.
    Services::Firebase::FirebaseSettings& firebase = settings.firebase;
    firebase.apiKey = TextAt(cloud, "apiKey", firebase.apiKey);
    firebase.databaseUrl = TextAt(cloud, "databaseUrl", firebase.databaseUrl);
    firebase.authUrl = TextAt(cloud, "authUrl", firebase.authUrl);
    firebase.tokenUrl = TextAt(cloud, "tokenUrl", firebase.tokenUrl);
    if (const auto google = cloud.find("google"); google != cloud.end()) {
        Services::DesktopSignIn::GoogleDesktopSettings& desktop = settings.google;
        desktop.clientId = TextAt(*google, "clientId", desktop.clientId);
        desktop.clientSecret = TextAt(*google, "clientSecret", desktop.clientSecret);
        desktop.authorizationUrl = TextAt(*google, "authorizationUrl", desktop.authorizationUrl);
        desktop.tokenUrl = TextAt(*google, "tokenUrl", desktop.tokenUrl);
        desktop.revokeUrl = TextAt(*google, "revokeUrl", desktop.revokeUrl);
    }
    return settings;
}

// Works on a fresh GameSettings and returns it whole, so a throw halfway leaves no partly filled
// settings behind.
GameSettings SettingsOf(const nlohmann::json& document) {
    GameSettings settings;
    settings.storeLinks = LinkAt(document, "storeLinks");
    if (const auto links = document.find("links"); links != document.end()) {
        settings.privacyPolicy = LinkAt(*links, "privacyPolicy");
    }
    if (const auto adsPart = document.find("ads"); adsPart != document.end()) {
        settings.ads = AdsAt(*adsPart);
    }
    if (const auto cloudPart = document.find("cloud"); cloudPart != document.end()) {
        settings.cloud = CloudAt(*cloudPart);
    }
    return settings;
}

} // namespace

GameSettings GameSettings::Load(const std::filesystem::path& assetsFolder) {
    return LoadFile(assetsFolder / "settings.json");
}

GameSettings GameSettings::LoadFile(const std::filesystem::path& file) {
    const Services::Result<std::string> text = ReadAssetText(file);
    // A reading error skips the parser and goes straight to ValueOrReported, so one failure gives
    // one error line.
    return text ? Parse(*text, file) : ValueOrReported<GameSettings>(text.error(), file, kWhat);
}

GameSettings GameSettings::Parse(std::string_view text, const std::filesystem::path& file) {
    return ValueOrReported(ParseAssetText<GameSettings>(text, SettingsOf), file, kWhat);
}

} // namespace Game
