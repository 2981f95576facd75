#pragma once

#include "platform/services/RuntimePlatform.h"

#include <string>

namespace Services {

/// What the device says about itself.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual RuntimePlatform Platform() const = 0;
    /// The operating-system description, e.g. "Android OS 13 / API-33 (TQ3A/9)"
    /// on Android or "Linux 6.1.0 Debian 12" on a desktop.
    virtual std::string OperatingSystem() const = 0;
};

/// The machine this process runs on, as a desktop player sees it.
class DesktopDeviceInfo final : public DeviceInfo {
public:
    RuntimePlatform Platform() const override;
    std::string OperatingSystem() const override;
};

} // namespace Services
