// The build's settings (settings.json): never a crash, and no link the game
// would not open is ever taken.
#include "app/Content/GameSettings.h"
#include "platform/services/SafeLink.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

namespace {

void RequireSafe(const std::optional<Game::GameSettings::PlatformLink>& link) {
    std::string why;
    Fuzz::Require(!link || (Services::IsSafeLink(link->android, why) && Services::IsSafeLink(link->ios, why)),
                  "links are safe to open");
}

} // namespace

POUNCE_FUZZ_TARGET(input) {
    const Game::GameSettings settings = Game::GameSettings::Parse(input, "settings.json");
    RequireSafe(settings.storeLinks);
    RequireSafe(settings.privacyPolicy);
    const auto& testAds = settings.ads.testAds;
    for (const float seconds : {testAds.countdownSeconds, testAds.loadSeconds, testAds.earlyExitSeconds}) {
        Fuzz::Require(std::isfinite(seconds) && seconds >= 0.0f, "test ads last a finite time");
    }
}
