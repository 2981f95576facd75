#pragma once

#include "platform/services/Platform.h"
#include "platform/services/UnconfiguredCloud.h"
#include "platform/services/UnconfiguredGoogleSignIn.h"
#include "platform/services/UnsupportedAppleSignIn.h"

namespace Services {

/// The account services of a build with no cloud and no Google client set
/// up, on a platform without Sign in with Apple, provided while this lives:
/// the game plays offline and the sign-in screen says that signing in is
/// not set up.
class UnconfiguredAccounts {
public:
    UnconfiguredAccounts() = default;
    UnconfiguredAccounts(const UnconfiguredAccounts&) = delete;
    UnconfiguredAccounts& operator=(const UnconfiguredAccounts&) = delete;

private:
    UnconfiguredCloud cloud_;
    UnconfiguredGoogleSignIn google_;
    UnsupportedAppleSignIn apple_;
    ProvidedService<CloudBackend> providedBackend_{cloud_};
    ProvidedService<CloudAuth> providedAuth_{cloud_};
    ProvidedService<CloudDatabase> providedDatabase_{cloud_};
    ProvidedService<GoogleSignInService> providedGoogle_{google_};
    ProvidedService<AppleSignIn> providedApple_{apple_};
};

} // namespace Services
