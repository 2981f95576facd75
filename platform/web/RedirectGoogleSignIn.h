#pragma once

#include "platform/desktopsignin/GoogleCodeFlow.h"
#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/http/LifetimeToken.h"
#include "platform/http/Transport.h"
#include "platform/services/GoogleSignInService.h"
#include "platform/web/ReturnedSignIn.h"

#include <optional>
#include <string>

namespace Engine::Web {

/// Google Sign-In in a web page: the desktop's code flow with PKCE, but the
/// browser comes back to the game's own page rather than to a listener. A
/// sign-in leaves the page for Google's (js/signin.js keeps the verifier and
/// the state in the tab's sessionStorage for the trip); the page that
/// Google sends back, with the state checked, hands its code to the next
/// sign-in, which exchanges it for the ID token. Nothing of Google's
/// outlives the page.
class RedirectGoogleSignIn final : public Services::GoogleSignInService {
public:
    /// Reads what this page came back with, if it came back from Google.
    /// `transport` must outlive this service.
    RedirectGoogleSignIn(Services::DesktopSignIn::GoogleDesktopSettings settings, Services::Http::Transport& transport);

    /// Whether the page came back from Google with an answer that a sign-in
    /// has not taken yet: the game then signs in to finish what the last
    /// page started.
    bool HasReturned() const { return returned_.has_value(); }

protected:
    std::unique_ptr<Services::GoogleSignInInstance>
    CreateInstance(std::shared_ptr<const Services::GoogleSignInConfiguration> configuration) override;

private:
    Services::DesktopSignIn::GoogleDesktopSettings settings_;
    Services::Http::Transport& transport_;
    std::optional<ReturnedSignIn> returned_;
};

/// The default instance of RedirectGoogleSignIn: one sign-in at a time, on
/// the main thread.
class RedirectGoogleSignInInstance final : public Services::GoogleSignInInstance {
public:
    RedirectGoogleSignInInstance(std::shared_ptr<const Services::GoogleSignInConfiguration> configuration,
                                 const Services::DesktopSignIn::GoogleDesktopSettings& settings,
                                 Services::Http::Transport& transport, std::optional<ReturnedSignIn>& returned);
    /// A sign-in still waiting ends canceled.
    ~RedirectGoogleSignInInstance() override;

    Services::GoogleSignInTask SignIn() override;
    Services::GoogleSignInTask SignInSilently() override;
    void SignOut() override;
    void Disconnect() override;
    std::string Description() const override;

private:
    Services::GoogleSignInTask Finish(ReturnedSignIn returned);
    void OnTokens(const Services::Http::Response& response);

    std::shared_ptr<const Services::GoogleSignInConfiguration> configuration_;
    const Services::DesktopSignIn::GoogleDesktopSettings& settings_;
    Services::Http::Transport& transport_;
    std::optional<ReturnedSignIn>& returned_;
    std::optional<Services::GoogleSignInSource> pending_;
    std::optional<Services::DesktopSignIn::GoogleTokens> signedIn_;
    Services::Http::LifetimeToken lifetime_;
};

} // namespace Engine::Web
