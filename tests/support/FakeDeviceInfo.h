#pragma once

#include "platform/services/DeviceInfo.h"

#include <string>
#include <utility>

namespace Testing {

/// A device that says what the test wants; a desktop Linux unless told.
class FakeDeviceInfo final : public Services::DeviceInfo {
public:
    FakeDeviceInfo() = default;
    FakeDeviceInfo(Services::RuntimePlatform runsOn, std::string system)
        : platform(runsOn), operatingSystem(std::move(system)) {}

    Services::RuntimePlatform Platform() const override { return platform; }
    std::string OperatingSystem() const override { return operatingSystem; }

    Services::RuntimePlatform platform = Services::RuntimePlatform::LinuxPlayer;
    std::string operatingSystem = "Linux 6.1.0";
};

} // namespace Testing
