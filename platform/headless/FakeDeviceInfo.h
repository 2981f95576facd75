#pragma once

#include "platform/services/DeviceInfo.h"

#include <string>

namespace Engine::Headless {

/// A device that is whatever platform the test says.
class FakeDeviceInfo final : public Services::DeviceInfo {
public:
    Services::RuntimePlatform platform = Services::RuntimePlatform::Android;
    std::string operatingSystem = "Android OS 13 / API-33 (headless)";

    Services::RuntimePlatform Platform() const override { return platform; }
    std::string OperatingSystem() const override { return operatingSystem; }
};

} // namespace Engine::Headless
