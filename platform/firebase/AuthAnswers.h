#pragma once

#include "platform/firebase/RestError.h"
#include "platform/http/Request.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Services::Firebase {

/// What signing in gives: who the user is and the user's tokens.
struct SignedInAccount {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string providerId;
    std::string idToken;
    std::string refreshToken;
    std::chrono::seconds expiresIn{0};
};

/// A fresh ID token for a refresh token (which may itself be replaced).
struct RefreshedTokens {
    std::string userId;
    std::string idToken;
    std::string refreshToken;
    std::chrono::seconds expiresIn{0};
};

/// The account as the service knows it now.
struct AccountProfile {
    std::string userId;
    std::string email;
    std::string displayName;
};

/// No value, for calls that only succeed or fail.
struct Done {};

/// The longest an ID token is taken to live, whatever an answer says: the
/// services give an hour, and a lifetime beyond any clock's range must not
/// reach the session's arithmetic.
inline constexpr std::chrono::hours kLongestTokenLifetime{24};

// The answers of Firebase Authentication and its token service, read. A
// success must be a JSON object holding what the call promises, as strings;
// anything else fails. A lifetime that is missing, unreadable, not positive
// or beyond kLongestTokenLifetime is an hour. `secrets` are the request's
// credentials: an error never quotes one back (see ErrorOf).

RestOutcome<SignedInAccount> ReadSignInAnswer(const Http::Response& response,
                                              std::initializer_list<std::string_view> secrets);
RestOutcome<RefreshedTokens> ReadRefreshAnswer(const Http::Response& response,
                                               std::initializer_list<std::string_view> secrets);
RestOutcome<AccountProfile> ReadLookupAnswer(const Http::Response& response,
                                             std::initializer_list<std::string_view> secrets);
RestOutcome<Done> ReadDeleteAnswer(const Http::Response& response, std::initializer_list<std::string_view> secrets);

} // namespace Services::Firebase
