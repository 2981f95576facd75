#include "platform/services/CurrentPlatform.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Platform.h"

namespace Services {

RuntimePlatform CurrentPlatform() {
    if (Platform::Has<DeviceInfo>()) {
        return Platform::Get<DeviceInfo>().Platform();
    }
    return DesktopDeviceInfo().Platform();
}

} // namespace Services
