/*
 * Asks the platform service on every call and picks one of two given strings, the second for an
 * iOS player.
 */
#include "ads/OrbitAds/ForRunningPlatform.h"

#include "platform/services/CurrentPlatform.h"

namespace Ads::OrbitAds {

std::string ForRunningPlatform(const std::string& androidValue, const std::string& iosValue) {
    const auto platform = Services::CurrentPlatform();
    return platform == Services::RuntimePlatform::IPhonePlayer ? iosValue : androidValue;
}

} // namespace Ads::OrbitAds
