#pragma once

#include "app/Content/GameSettings.h"
#include "platform/firebase/FirebaseCloud.h"
#include "platform/services/Platform.h"
#include "platform/services/ReadOnlyCloud.h"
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
    /// ReadOnly: a copy of the game that plays without saving, because
    /// another holds its data. It reads the cloud and signs in, but every
    /// change of the cloud is refused (Services::ReadOnlyCloud); `sessions`
    /// must then be read-only too.
    enum class Access { ReadWrite, ReadOnly };

    RestCloudServices(Services::Http::Transport& transport, Services::Firebase::SessionStore& sessions,
                      const GameSettings::CloudSettings& settings, Access access = Access::ReadWrite);
    RestCloudServices(const RestCloudServices&) = delete;
    RestCloudServices& operator=(const RestCloudServices&) = delete;

private:
    /// Firebase, or the offline stand-in: either serves all three interfaces.
    template <class Interface>
    Interface& Cloud() {
        return firebase_ ? static_cast<Interface&>(*firebase_) : static_cast<Interface&>(*offline_);
    }
    /// The cloud as the game reaches it: through the read-only front when
    /// there is one.
    template <class Interface>
    Interface& Served() {
        return readOnly_ ? static_cast<Interface&>(*readOnly_) : Cloud<Interface>();
    }

    std::unique_ptr<Services::Firebase::FirebaseCloud> firebase_;
    std::unique_ptr<Services::UnconfiguredCloud> offline_;
    std::unique_ptr<Services::ReadOnlyCloud> readOnly_;
    Services::UnsupportedAppleSignIn apple_;

    Services::ProvidedService<Services::CloudBackend> providedBackend_{Cloud<Services::CloudBackend>()};
    Services::ProvidedService<Services::CloudAuth> providedAuth_{Served<Services::CloudAuth>()};
    Services::ProvidedService<Services::CloudDatabase> providedDatabase_{Served<Services::CloudDatabase>()};
    Services::ProvidedService<Services::AppleSignIn> providedApple_{apple_};
};

} // namespace Game
