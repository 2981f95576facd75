#pragma once

#include "platform/http/Request.h"
#include "platform/services/GoogleSignInService.h"

#include <chrono>
#include <optional>
#include <string>

namespace Services::DesktopSignIn {

/// What Google's token endpoint gave for an authorization code.
struct GoogleTokens {
    /// The account from the ID token's claims, the ID token itself with it.
    GoogleSignInUser user;
    std::chrono::system_clock::time_point idTokenExpires;
    std::string accessToken;
};

/// The token endpoint's answer, read: the tokens, or why there are none.
struct GoogleTokenAnswer {
    std::optional<GoogleTokens> tokens;
    /// Without tokens: the sign-in's status, and a message fit for the log
    /// (never a code or a token).
    GoogleSignInStatus status = GoogleSignInStatus::Error;
    std::string message;
};

/// Reads the answer to the code exchange, received at `now`. A success
/// must carry an ID token whose claims are a JSON object with a "sub"; its
/// "exp" is taken when it is a whole number of seconds no later than a day
/// from `now`, else the token is taken to live an hour. An error answer
/// names only its "error" word.
GoogleTokenAnswer ReadTokenAnswer(const Http::Response& response, std::chrono::system_clock::time_point now);

} // namespace Services::DesktopSignIn
