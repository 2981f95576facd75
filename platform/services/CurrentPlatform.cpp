/*
 * Asks the provided DeviceInfo on each call and falls back to the desktop answer, fixed at compile
 * time, without one.
 */
#include "platform/services/CurrentPlatform.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Platform.h"

namespace Services {

RuntimePlatform CurrentPlatform() {
    if (const DeviceInfo* device = Platform::Find<DeviceInfo>()) {
        return device->Platform();
    }
    return DesktopDeviceInfo().Platform();
}

} // namespace Services
