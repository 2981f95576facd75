#pragma once

#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/http/Transport.h"
#include "platform/services/Crypto.h"
#include "platform/services/GoogleSignInService.h"

namespace Engine {
class MainThreadQueue;
}

namespace Services::DesktopSignIn {

/// Google Sign-In on a desktop: the installed-app flow in the system's
/// browser. A sign-in opens Google's authorization page through the
/// device's link opener (Services::LinkOpener as provided then), with PKCE (S256) and a random `state`; a one-shot
/// listener on 127.0.0.1 takes the browser back, and the code is exchanged for the tokens. The ID token comes straight
/// from Google's token endpoint over TLS, so its claims (user id, e-mail, name) are read without checking its
/// signature; Firebase checks it before it signs anyone in.
///
/// Nothing of Google's is kept beyond the run: a silent sign-in finds the
/// account signed in earlier in this run while its ID token lasts.
class DesktopGoogleSignIn final : public GoogleSignInService {
public:
    /// Everything given must outlive this service.
    DesktopGoogleSignIn(GoogleDesktopSettings settings, Http::Transport& transport, Crypto& crypto,
                        Engine::MainThreadQueue& mainThread);

protected:
    std::unique_ptr<GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const GoogleSignInConfiguration> configuration) override;

private:
    GoogleDesktopSettings settings_;
    Http::Transport& transport_;
    Crypto& crypto_;
    Engine::MainThreadQueue& mainThread_;
};

} // namespace Services::DesktopSignIn
