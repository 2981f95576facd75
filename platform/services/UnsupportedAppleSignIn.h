#pragma once

#include "platform/services/AppleSignIn.h"

namespace Services {

/// Sign in with Apple where the platform has none (desktops, Android).
class UnsupportedAppleSignIn final : public AppleSignIn {
public:
    bool IsCurrentPlatformSupported() const override { return false; }
    std::unique_ptr<AppleSignInClient> CreateClient() override { return nullptr; }
};

} // namespace Services
