#pragma once

#include "platform/services/GoogleSignInService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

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

/// Google Sign-In as the device provides it, or nullptr with an error line.
Services::GoogleSignInService* ProvidedGoogleSignIn();

/// The record each sign-in component builds: `webClientId`, e-mail and ID
/// token asked for.
std::shared_ptr<Services::GoogleSignInConfiguration> MakeGoogleSignInConfiguration(const std::string& webClientId);

/// The default instance for a sign-out or a disconnect. Made here, when no
/// sign-in of the run made it yet, with `configuration` (the component's
/// own record): made with an empty one, it would refuse the component's
/// sign-in for the rest of the run. Nothing without a service.
Services::GoogleSignInInstance*
GoogleSignInInstanceFor(const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration);

/// A Google sign-in of `kind`, as both sign-in components make it: the
/// service's configuration set to `configuration`, its game sign-in and ID
/// token flags set for `kind` on the record in place, `beforeCall` (a
/// progress line), then the sign-in on the default instance. Nothing, with
/// an error line, when the service refused the record (another one made the
/// default instance already) or there is no service.
std::optional<Services::GoogleSignInTask>
StartGoogleSignIn(const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration, GoogleSignInKind kind,
                  const std::function<void()>& beforeCall = {});

/// The error line of the account manager for a Google sign-in that faulted:
/// its status, the service's default instance and configuration, whether
/// the cloud's authentication (`cloudAuth`) is there, and the fault.
std::string SignInFaultReport(const Services::GoogleSignInTask& task, bool cloudAuth);

} // namespace Game::Accounts
