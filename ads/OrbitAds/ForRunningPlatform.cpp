#include "ads/OrbitAds/ForRunningPlatform.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Platform.h"

namespace Ads::OrbitAds {

std::string ForRunningPlatform(const std::string& androidValue, const std::string& iosValue) {
    const auto platform = Services::Platform::Get<Services::DeviceInfo>().Platform();
    return platform == Services::RuntimePlatform::IPhonePlayer ? iosValue : androidValue;
}

} // namespace Ads::OrbitAds
