#pragma once

#include "platform/services/Platform.h"
#include "tests/support/FakeAppleSignIn.h"
#include "tests/support/FakeCloud.h"
#include "tests/support/FakeCrypto.h"
#include "tests/support/FakeGoogleSignIn.h"
#include "tests/support/ProvidedPreferences.h"

namespace Testing {

/// The preferences and fake account services (cloud, Google, Apple, crypto),
/// provided while they live. Make it a base of a fixture, before the
/// World, so that they outlive the account manager in it.
struct AccountServices {
    ProvidedPreferences preferences;
    FakeCloud cloud;
    FakeGoogleSignIn google;
    FakeAppleSignIn apple;
    FakeCrypto crypto;

private:
    Services::ProvidedService<Services::CloudBackend> provideBackend_{cloud};
    Services::ProvidedService<Services::CloudAuth> provideAuth_{cloud};
    Services::ProvidedService<Services::CloudDatabase> provideDatabase_{cloud};
    Services::ProvidedService<Services::GoogleSignInService> provideGoogle_{google};
    Services::ProvidedService<Services::AppleSignIn> provideApple_{apple};
    Services::ProvidedService<Services::Crypto> provideCrypto_{crypto};
};

} // namespace Testing
