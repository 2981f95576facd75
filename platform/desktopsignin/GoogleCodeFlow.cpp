/*
 * Builds the two requests of the code flow, the browser's address and the token exchange, and
 * turns the answer into a finished sign-in. The functions hold no state of their own: the caller
 * owns `signedIn`, which FinishSignIn fills, SilentSignIn reads and DisconnectAccount empties. The
 * kept tokens stay complete; what the configuration did not ask for is cleared only from the copy
 * handed out.
 */
#include "platform/desktopsignin/GoogleCodeFlow.h"

namespace Services::DesktopSignIn {
namespace {

constexpr std::chrono::minutes kRenewBeforeExpiry{5};

GoogleSignInUser AsRequested(const GoogleSignInConfiguration& configuration, GoogleSignInUser user) {
    if (!configuration.RequestIdToken) {
        user.IdToken.clear();
    }
    if (!configuration.RequestEmail) {
        user.Email.clear();
    }
    return user;
}

} // namespace

std::string AuthorizationUrl(const GoogleDesktopSettings& settings, const GoogleSignInConfiguration& configuration,
                             const Http::Fields& ofThisSignIn) {
    // "openid" is in both scopes because it makes the token endpoint return an ID token, and
    // ReadTokenAnswer fails without one.
    Http::Fields query{{"client_id", settings.clientId},
                       {"response_type", "code"},
                       {"scope", configuration.RequestEmail ? "openid email profile" : "openid profile"},
                       {"prompt", "select_account"}};
    query.insert(query.end(), ofThisSignIn.begin(), ofThisSignIn.end());
    return settings.authorizationUrl + "?" + Http::EncodeFields(query);
}

Http::Request TokenRequest(const GoogleDesktopSettings& settings, const std::string& code,
                           const std::string& codeVerifier, const std::string& redirectUri) {
    // `codeVerifier` and `redirectUri` must belong to the same sign-in as the code, or the
    // endpoint refuses it.
    Http::Fields form{{"client_id", settings.clientId},
                      {"code", code},
                      {"code_verifier", codeVerifier},
                      {"grant_type", "authorization_code"},
                      {"redirect_uri", redirectUri}};
    if (!settings.clientSecret.empty()) {
        form.emplace_back("client_secret", settings.clientSecret);
    }
    return Http::FormPost(settings.tokenUrl, form, settings.timeout);
}

void FinishSignIn(GoogleSignInSource source, const Http::Response& response,
                  const GoogleSignInConfiguration& configuration, std::optional<GoogleTokens>& signedIn) {
    GoogleTokenAnswer answer = ReadTokenAnswer(response, std::chrono::system_clock::now());
    // A failed exchange returns before `signedIn` is touched, so an account from an earlier
    // sign-in stays available.
    if (!answer.tokens) {
        source.SetFault(GoogleSignInFault(answer.status, answer.message));
        return;
    }
    signedIn = std::move(answer.tokens);
    source.SetResult(AsRequested(configuration, signedIn->user));
}

GoogleSignInTask SilentSignIn(const GoogleDesktopSettings& settings, const GoogleSignInConfiguration& configuration,
                              const std::optional<GoogleTokens>& signedIn, const std::string& noAccount) {
    if (!settings.IsSetUp()) {
        return NotSetUpSignIn();
    }
    // With an expiry of 12:00, a call at 11:54 gets the account and one at 11:55 is refused, since
    // five minutes more reaches the expiry.
    if (!signedIn || std::chrono::system_clock::now() + kRenewBeforeExpiry >= signedIn->idTokenExpires) {
        return RefusedSignIn(GoogleSignInStatus::SignInRequired, noAccount);
    }
    return GoogleSignInTask::FromResult(AsRequested(configuration, signedIn->user));
}

void DisconnectAccount(const GoogleDesktopSettings& settings, Http::Transport& transport,
                       std::optional<GoogleTokens>& signedIn) {
    // The request is built before the reset because it needs the access token. The empty callback
    // drops the answer, so the account is forgotten here even if the revocation fails.
    if (signedIn && !signedIn->accessToken.empty()) {
        transport.Send(Http::FormPost(settings.revokeUrl, {{"token", signedIn->accessToken}}, settings.timeout),
                       [](Http::Response) {});
    }
    signedIn.reset();
}

} // namespace Services::DesktopSignIn
