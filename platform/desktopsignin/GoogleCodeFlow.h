#pragma once

#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/desktopsignin/GoogleTokenAnswer.h"
#include "platform/http/Encoding.h"
#include "platform/http/Request.h"
#include "platform/http/Transport.h"
#include "platform/services/GoogleSignInService.h"

#include <optional>
#include <string>

namespace Services::DesktopSignIn {

/// The pieces of Google's authorization-code flow with PKCE that every
/// browser-based sign-in shares, whether the browser comes back to a
/// loopback listener (a desktop) or to the game's own page (a web build).
/// The token endpoint's answer is read by ReadTokenAnswer
/// (GoogleTokenAnswer.h): the ID token comes straight from Google over TLS,
/// so its claims are read without checking its signature; Firebase checks
/// it before it signs anyone in.

/// The authorization page's address: the query every sign-in asks with,
/// then `ofThisSignIn` (the redirect address, `state` and the PKCE
/// challenge, where the sign-in sends them).
std::string AuthorizationUrl(const GoogleDesktopSettings& settings, const GoogleSignInConfiguration& configuration,
                             const Http::Fields& ofThisSignIn = {});

/// The exchange of `code` for the tokens at Google's token endpoint.
Http::Request TokenRequest(const GoogleDesktopSettings& settings, const std::string& code,
                           const std::string& codeVerifier, const std::string& redirectUri);

/// Ends `source` with the token endpoint's answer: the user as the
/// configuration asks (the ID token and the e-mail only when it asks for
/// them), the tokens kept in `signedIn`; or faulted with why there are none.
void FinishSignIn(GoogleSignInSource source, const Http::Response& response,
                  const GoogleSignInConfiguration& configuration, std::optional<GoogleTokens>& signedIn);

/// A silent sign-in: the account of `signedIn` while its ID token has five
/// minutes or more left, else faulted SignInRequired with `noAccount`.
GoogleSignInTask SilentSignIn(const GoogleDesktopSettings& settings, const GoogleSignInConfiguration& configuration,
                              const std::optional<GoogleTokens>& signedIn, const std::string& noAccount);

/// Forgets `signedIn` and takes back Google's access given to the game,
/// without waiting for Google's answer.
void DisconnectAccount(const GoogleDesktopSettings& settings, Http::Transport& transport,
                       std::optional<GoogleTokens>& signedIn);

} // namespace Services::DesktopSignIn
