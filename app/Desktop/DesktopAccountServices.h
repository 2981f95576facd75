#pragma once

#include "app/Content/GameSettings.h"
#include "app/StandIns/RestCloudServices.h"
#include "platform/curlhttp/CurlTransport.h"
#include "platform/desktopsignin/DesktopGoogleSignIn.h"
#include "platform/openssl/OpenSslCrypto.h"
#include "platform/services/Platform.h"
#include "platform/sessionstore/DesktopSessionStore.h"

#include <filesystem>

namespace Engine {
class MainThreadQueue;
class World;
} // namespace Engine

namespace Game {

/// The account services of a desktop, provided for as long as this
/// lives: Firebase over REST (libcurl), when the settings name a project,
/// else a cloud that is not set up (the game plays offline); Google
/// sign-in in the system's browser; no Sign in with Apple; OpenSSL's
/// cryptography. The sign-in is kept in the desktop's secret store or in
/// `sessionFile` (beside the preferences); a copy of the game that plays
/// without saving reads it and the cloud but never changes either. Make it
/// after the World and let it go first: completions arrive through the
/// World's main-thread queue.
class DesktopAccountServices {
public:
    using SessionStore = Services::DesktopSession::DesktopSessionStore;

    DesktopAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                           const std::filesystem::path& sessionFile,
                           SessionStore::Places places = SessionStore::Places::SecretStoreOrFile,
                           SessionStore::Access access = SessionStore::Access::ReadWrite);
    DesktopAccountServices(const DesktopAccountServices&) = delete;
    DesktopAccountServices& operator=(const DesktopAccountServices&) = delete;

    /// Lets the requests in flight finish (a write sent just before the
    /// game quit), for `limit` at most, with their answers run here as a
    /// frame would run them: an answer may send the next request of its
    /// chain (a token renewed, then the write).
    void FinishRequests(std::chrono::milliseconds limit);

    /// session.json beside the preferences file.
    static std::filesystem::path SessionFileBeside(const std::filesystem::path& preferencesFile);

private:
    Engine::MainThreadQueue& mainThread_;
    Services::Http::CurlTransport transport_;
    Services::OpenSsl::OpenSslCrypto crypto_;
    SessionStore sessions_;
    RestCloudServices cloud_;
    Services::DesktopSignIn::DesktopGoogleSignIn google_;

    Services::ProvidedService<Services::Crypto> providedCrypto_{crypto_};
    Services::ProvidedService<Services::GoogleSignInService> providedGoogle_{google_};
};

} // namespace Game
