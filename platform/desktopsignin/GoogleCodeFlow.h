#pragma once

#include "platform/desktopsignin/GoogleDesktopSettings.h"
#include "platform/desktopsignin/GoogleTokenAnswer.h"
#include "platform/http/Encoding.h"
#include "platform/http/Request.h"
#include "platform/services/GoogleSignInService.h"

#include <string>

namespace Services::DesktopSignIn {

/// The pieces of Google's authorization-code flow with PKCE that every
/// browser-based sign-in shares, whether the browser comes back to a
/// loopback listener (a desktop) or to the game's own page (a web build).
/// The token endpoint's answer is read by ReadTokenAnswer
/// (GoogleTokenAnswer.h): the ID token comes straight from Google over TLS,
/// so its claims are read without checking its signature; Firebase checks
/// it before it signs anyone in.

/// The authorization page's query without the parts of one sign-in (the
/// redirect address, `state` and the PKCE challenge).
Http::Fields AuthorizationFields(const GoogleDesktopSettings& settings, const GoogleSignInConfiguration& configuration);

/// The exchange of `code` for the tokens at Google's token endpoint.
Http::Request TokenRequest(const GoogleDesktopSettings& settings, const std::string& code,
                           const std::string& codeVerifier, const std::string& redirectUri);

/// Google's access given to the game taken back (a disconnect).
Http::Request RevokeRequest(const GoogleDesktopSettings& settings, const std::string& accessToken);

/// `user` as a phone gives it: the ID token and the e-mail only when the
/// configuration asks for them.
GoogleSignInUser AsRequested(const GoogleSignInConfiguration& configuration, GoogleSignInUser user);

} // namespace Services::DesktopSignIn
