#pragma once

#include "platform/desktopsignin/GoogleCodeFlow.h"
#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/desktopsignin/GoogleTokenAnswer.h"
#include "platform/desktopsignin/RedirectListener.h"
#include "platform/http/LifetimeToken.h"
#include "platform/http/Transport.h"
#include "platform/services/Crypto.h"
#include "platform/services/GoogleSignInService.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Services::DesktopSignIn {

/// The default instance of the desktop's Google Sign-In (see
/// DesktopGoogleSignIn): one sign-in at a time, on the main thread.
class LoopbackGoogleSignIn final : public GoogleSignInInstance {
public:
    LoopbackGoogleSignIn(std::shared_ptr<const GoogleSignInConfiguration> configuration,
                         const GoogleDesktopSettings& settings, Http::Transport& transport, Crypto& crypto,
                         Engine::MainThreadQueue& mainThread);
    /// A sign-in still waiting for the browser ends canceled.
    ~LoopbackGoogleSignIn() override;

    GoogleSignInTask SignIn() override;
    GoogleSignInTask SignInSilently() override;
    void SignOut() override;
    void Disconnect() override;
    std::string Description() const override;

private:
    /// The sign-in waiting for the browser or for the token endpoint.
    struct Pending {
        GoogleSignInSource source;
        unsigned attempt = 0;
        std::string codeVerifier;
        std::string redirectUri;
        std::unique_ptr<RedirectListener> listener;
    };

    std::string AuthorizationUrl(const std::string& state, const std::string& codeVerifier,
                                 const std::string& redirectUri) const;
    std::string RandomText();
    void OnRedirect(unsigned attempt, Redirect redirect);
    void Exchange(const std::string& code);
    void OnTokens(unsigned attempt, const Http::Response& response);
    void Fail(GoogleSignInStatus status, const std::string& message);
    void Interrupt();

    std::shared_ptr<const GoogleSignInConfiguration> configuration_;
    const GoogleDesktopSettings& settings_;
    Http::Transport& transport_;
    Crypto& crypto_;
    Engine::MainThreadQueue& mainThread_;
    std::optional<Pending> pending_;
    unsigned attempts_ = 0;
    /// The account signed in this run, for a silent sign-in.
    std::optional<GoogleTokens> signedIn_;
    Http::LifetimeToken lifetime_;
};

} // namespace Services::DesktopSignIn
