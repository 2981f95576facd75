/*
 * Reads settings.json into a GameSettings, section by section. A section that is absent is skipped
 * and leaves its defaults alone. A value of the wrong type, half a link or an unknown ad network
 * throws, which abandons the whole document and not just that section, because the settings filled
 * so far are local to the reading function.
 */
#include "app/GameSettings.h"

#include "app/AssetFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game {
namespace {

// An absent key gives no link, but a link that is present must name both platforms: `at` throws
// when either is missing.
std::optional<GameSettings::PlatformLink> LinkAt(const nlohmann::json& parent, const char* key) {
    const auto it = parent.find(key);
    if (it == parent.end()) {
        return std::nullopt;
    }
    return GameSettings::PlatformLink{it->at("android").get<std::string>(), it->at("ios").get<std::string>()};
}

GameSettings::AdsSettings AdsAt(const nlohmann::json& ads) {
    GameSettings::AdsSettings settings;
    const std::string network = ads.value("defaultNetwork", std::string("admob"));
    if (network == "orbit") {
        settings.defaultNetwork = GameSettings::AdsSettings::Network::Orbit;
    } else if (network == "none") {
        // "admob" passes through every branch and keeps the struct's own default. The match is
        // exact, so "AdMob" throws like any other unknown name.
        settings.defaultNetwork = GameSettings::AdsSettings::Network::None;
    } else if (network != "admob") {
        throw std::invalid_argument("ads/defaultNetwork is \"" + network + "\", not admob, orbit or none");
    }
    if (const auto admob = ads.find("admob"); admob != ads.end() && admob->contains("rewardedUnitId")) {
        settings.admobRewardedUnitId = admob->at("rewardedUnitId").get<std::string>();
    }
    // Once this section exists, a game id it leaves out becomes an empty string, whereas testMode
    // is only touched when the key is there.
    if (const auto orbit = ads.find("orbit"); orbit != ads.end()) {
        settings.orbitAndroidGameId = orbit->value("androidGameId", std::string());
        settings.orbitIosGameId = orbit->value("iosGameId", std::string());
        if (orbit->contains("testMode")) {
            settings.orbitTestMode = orbit->at("testMode").get<bool>();
        }
    }
    if (const auto test = ads.find("testAds"); test != ads.end()) {
        // A reference, so the lines below write straight into `settings`. Each passes the current
        // value as its fallback: a section holding only failLoads changes that one and leaves the
        // delays as they were.
        Services::DesktopAds::TestAdSettings& testAds = settings.testAds;
        testAds.failLoads = test->value("failLoads", testAds.failLoads);
        testAds.failShows = test->value("failShows", testAds.failShows);
        testAds.countdownSeconds = test->value("countdownSeconds", testAds.countdownSeconds);
        testAds.loadSeconds = test->value("loadSeconds", testAds.loadSeconds);
        testAds.earlyExitSeconds = test->value("earlyExitSeconds", testAds.earlyExitSeconds);
    }
    return settings;
}

} // namespace

GameSettings GameSettings::Load(const std::filesystem::path& assetsFolder) {
    return ReadAssetFile<GameSettings>(assetsFolder / "settings.json", "Settings", [](const nlohmann::json& document) {
        GameSettings settings;
        settings.storeLinks = LinkAt(document, "storeLinks");
        // The privacy policy sits one level down, inside "links", while storeLinks is at the top
        // of the document.
        if (const auto links = document.find("links"); links != document.end()) {
            settings.privacyPolicy = LinkAt(*links, "privacyPolicy");
        }
        if (const auto ads = document.find("ads"); ads != document.end()) {
            settings.ads = AdsAt(*ads);
        }
        if (const auto cloud = document.find("cloud"); cloud != document.end()) {
            settings.cloud.googleWebClientId = cloud->value("googleWebClientId", std::string());
        }
        return settings;
    });
}

} // namespace Game
