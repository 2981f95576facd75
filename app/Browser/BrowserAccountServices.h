#pragma once

#include "app/Content/GameSettings.h"
#include "app/StandIns/RestCloudServices.h"
#include "platform/services/Platform.h"
#include "platform/web/BrowserSessionStore.h"
#include "platform/web/FetchTransport.h"
#include "platform/web/RedirectGoogleSignIn.h"

#include <filesystem>

namespace Engine {
class World;
}

namespace Game {

/// The account services of a web page, provided for as long as this
/// lives: Firebase over REST through the browser's fetch when the settings
/// name a project, else a cloud that is not set up (the game plays offline
/// and the sign-in screen says why); Google sign-in by redirect; no Sign in
/// with Apple. The sign-in is kept in `sessionFile` of the page's
/// persistent folder. A tab that does not own the folder (another tab plays
/// and saves) reads the cloud and the kept sign-in but changes neither.
/// Make it after the World and let it go first:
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
    Engine::Web::FetchTransport transport_;
    Engine::Web::BrowserSessionStore sessions_;
    RestCloudServices cloud_;
    Engine::Web::RedirectGoogleSignIn google_;

    Services::ProvidedService<Services::GoogleSignInService> providedGoogle_{google_};
};

} // namespace Game
