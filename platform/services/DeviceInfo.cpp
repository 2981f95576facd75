/*
 * Describes the machine the process runs on: the platform is picked at compile time by the
 * target's macros, while the operating system text comes from uname on each call.
 */
#include "platform/services/DeviceInfo.h"

#include <sys/utsname.h>

namespace Services {

RuntimePlatform DesktopDeviceInfo::Platform() const {
#if defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGLPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string DesktopDeviceInfo::OperatingSystem() const {
    utsname name{};
    if (uname(&name) != 0) {
        return "Unknown";
    }
    return std::string(name.sysname) + " " + name.release;
}

} // namespace Services
