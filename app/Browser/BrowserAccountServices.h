#pragma once

#include "app/Content/GameSettings.h"
#include "platform/firebase/FirebaseCloud.h"
#include "platform/services/Platform.h"
#include "platform/services/UnconfiguredCloud.h"
#include "platform/services/UnsupportedAppleSignIn.h"
#include "platform/web/BrowserSessionStore.h"
#include "platform/web/FetchTransport.h"
#include "platform/web/RedirectGoogleSignIn.h"

#include <filesystem>
#include <memory>

namespace Engine {
class World;
}

namespace Game {

/// The account services of a web page, provided for as long as this
/// lives: Firebase over REST through the browser's fetch when the settings
/// name a project, else a cloud that is not set up (the game plays offline
/// and the sign-in screen says why); Google sign-in by redirect; no Sign in
/// with Apple. The sign-in is kept in `sessionFile` of the page's
/// persistent folder. Make it after the World and let it go first:
/// completions arrive through the World's main-thread queue.
class BrowserAccountServices {
public:
    BrowserAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                           const std::filesystem::path& sessionFile, bool ownsFolder);
    BrowserAccountServices(const BrowserAccountServices&) = delete;
    BrowserAccountServices& operator=(const BrowserAccountServices&) = delete;

    /// Whether the page came back from Google with a sign-in to finish.
    bool SignInReturned() const { return google_.HasReturned(); }

private:
    /// Firebase, or the offline stand-in: either serves all three interfaces.
    template <class Interface>
    Interface& Cloud() {
        return firebase_ ? static_cast<Interface&>(*firebase_) : static_cast<Interface&>(*offline_);
    }

    Engine::Web::FetchTransport transport_;
    Engine::Web::BrowserSessionStore sessions_;
    std::unique_ptr<Services::Firebase::FirebaseCloud> firebase_;
    std::unique_ptr<Services::UnconfiguredCloud> offline_;
    Engine::Web::RedirectGoogleSignIn google_;
    Services::UnsupportedAppleSignIn apple_;

    Services::ProvidedService<Services::CloudBackend> providedBackend_{Cloud<Services::CloudBackend>()};
    Services::ProvidedService<Services::CloudAuth> providedAuth_{Cloud<Services::CloudAuth>()};
    Services::ProvidedService<Services::CloudDatabase> providedDatabase_{Cloud<Services::CloudDatabase>()};
    Services::ProvidedService<Services::GoogleSignInService> providedGoogle_{google_};
    Services::ProvidedService<Services::AppleSignIn> providedApple_{apple_};
};

} // namespace Game
