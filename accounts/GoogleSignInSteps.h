#pragma once

#include "platform/services/GoogleSignInService.h"

#include <memory>
#include <optional>

namespace Game::Accounts {

/// The three Google sign-ins the game offers.
enum class GoogleSignInKind {
    /// With the account picker, asking for an ID token.
    Interactive,
    /// Without any interface, asking for an ID token.
    Silent,
    /// With game sign-in and no ID token asked for.
    Games,
};

/// The steps every Google sign-in begins with: set the service's
/// configuration to `configuration`, then set its game sign-in and ID token
/// flags for `kind` on the record in place. The service's refusal (another
/// record once the default instance exists) comes back, and nothing is
/// changed then: no sign-in may follow.
std::optional<Services::GoogleSignInError>
ConfigureGoogleSignIn(Services::GoogleSignInService& service,
                      const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration, GoogleSignInKind kind);

/// The sign-in of `kind` on the service's default instance.
Services::GoogleSignInTask SignInToGoogle(Services::GoogleSignInService& service, GoogleSignInKind kind);

/// The record each sign-in component builds: `webClientId`, e-mail and ID
/// token asked for.
std::shared_ptr<Services::GoogleSignInConfiguration> MakeGoogleSignInConfiguration(const std::string& webClientId);

} // namespace Game::Accounts
