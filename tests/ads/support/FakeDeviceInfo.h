/*
 * Describes a device whose platform a test can change, Android at first, with a fixed operating
 * system text.
 */
#pragma once

#include "platform/services/DeviceInfo.h"

namespace Testing {

class FakeDeviceInfo final : public Services::DeviceInfo {
public:
    Services::RuntimePlatform platform = Services::RuntimePlatform::Android;

    Services::RuntimePlatform Platform() const override { return platform; }
    std::string OperatingSystem() const override { return "Fake OS 1.0"; }
};

} // namespace Testing
