#pragma once

#include "platform/services/GoogleSignInService.h"

namespace Services {

/// Google Sign-In in a build that has no client set up: every sign-in
/// faults at once with DeveloperError; signing out does nothing.
class UnconfiguredGoogleSignIn final : public GoogleSignInService {
protected:
    std::unique_ptr<GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const GoogleSignInConfiguration> configuration) override;
};

} // namespace Services
