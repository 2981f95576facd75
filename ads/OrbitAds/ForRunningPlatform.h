#pragma once

#include <string>

namespace Ads::OrbitAds {

/// The iOS value when the game runs as an iOS player, the Android value on
/// every other platform (Android, desktops, the browser).
std::string ForRunningPlatform(const std::string& androidValue, const std::string& iosValue);

} // namespace Ads::OrbitAds
