#include "accounts/GoogleSignInSteps.h"

#include <cassert>

namespace Game::Accounts {

std::optional<Services::GoogleSignInError>
ConfigureGoogleSignIn(Services::GoogleSignInService& service,
                      const std::shared_ptr<Services::GoogleSignInConfiguration>& configuration,
                      GoogleSignInKind kind) {
    assert(configuration);
    if (auto refused = service.SetConfiguration(configuration)) {
        return refused;
    }
    Services::GoogleSignInConfiguration& set = *service.Configuration();
    set.UseGameSignIn = kind == GoogleSignInKind::Games;
    set.RequestIdToken = kind != GoogleSignInKind::Games;
    return std::nullopt;
}

Services::GoogleSignInTask SignInToGoogle(Services::GoogleSignInService& service, GoogleSignInKind kind) {
    Services::GoogleSignInInstance& instance = service.DefaultInstance();
    return kind == GoogleSignInKind::Silent ? instance.SignInSilently() : instance.SignIn();
}

std::shared_ptr<Services::GoogleSignInConfiguration> MakeGoogleSignInConfiguration(const std::string& webClientId) {
    auto configuration = std::make_shared<Services::GoogleSignInConfiguration>();
    configuration->WebClientId = webClientId;
    configuration->RequestEmail = true;
    configuration->RequestIdToken = true;
    return configuration;
}

} // namespace Game::Accounts
