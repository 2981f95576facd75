#pragma once

#include "app/Content/GameSettings.h"
#include "platform/firebase/FirebaseCloud.h"
#include "platform/services/Platform.h"
#include "platform/services/UnconfiguredCloud.h"
#include "platform/services/UnsupportedAppleSignIn.h"

#include <memory>

namespace Game {

/// The cloud where the phone's Firebase SDK is not (the desktop and the
/// browser alike), provided for as long as this lives: Firebase over REST
/// through `transport` when the settings name a project, else a cloud that
/// is not set up (the game plays offline); and no Sign in with Apple.
/// `transport` and `sessions` must outlive it.
class RestCloudServices {
public:
    RestCloudServices(Services::Http::Transport& transport, Services::Firebase::SessionStore& sessions,
                      const GameSettings::CloudSettings& settings);
    RestCloudServices(const RestCloudServices&) = delete;
    RestCloudServices& operator=(const RestCloudServices&) = delete;

private:
    /// Firebase, or the offline stand-in: either serves all three interfaces.
    template <class Interface>
    Interface& Cloud() {
        return firebase_ ? static_cast<Interface&>(*firebase_) : static_cast<Interface&>(*offline_);
    }

    std::unique_ptr<Services::Firebase::FirebaseCloud> firebase_;
    std::unique_ptr<Services::UnconfiguredCloud> offline_;
    Services::UnsupportedAppleSignIn apple_;

    Services::ProvidedService<Services::CloudBackend> providedBackend_{Cloud<Services::CloudBackend>()};
    Services::ProvidedService<Services::CloudAuth> providedAuth_{Cloud<Services::CloudAuth>()};
    Services::ProvidedService<Services::CloudDatabase> providedDatabase_{Cloud<Services::CloudDatabase>()};
    Services::ProvidedService<Services::AppleSignIn> providedApple_{apple_};
};

} // namespace Game
