#pragma once

#include "platform/engine/Future.h"
#include "platform/services/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Services {

/// A user of the authentication service. While the same user stays signed
/// in, the service hands out one and the same object (a token refresh keeps
/// it), so two references are the same user exactly when they point to the
/// same object.
struct CloudUser {
    /// The service's id of the user: not a credential, but never a path on
    /// its own (database paths are built from checked segments).
    std::string UserId;
    std::string Email;
    std::string DisplayName;
};
using CloudUserRef = std::shared_ptr<const CloudUser>;

/// The text form of a user, for the log: its id; empty for none.
std::string ToString(const CloudUserRef& user);

/// What a sign-in with an identity provider proves. It holds tokens: never
/// log it, show it or keep it; hand it to SignInWithCredential and let go.
class AuthCredential {
public:
    /// From a Google ID token (and, where there is one, an access token).
    static AuthCredential Google(std::string idToken, std::string accessToken = {});
    /// From an OAuth provider's tokens: for Sign in with Apple, the provider
    /// id "apple.com", the identity token, the raw nonce whose SHA-256 the
    /// login request carried, and the authorization code.
    static AuthCredential OAuth(std::string providerId, std::string idToken, std::string rawNonce,
                                std::string authorizationCode);

    /// "google.com" or the provider id given.
    const std::string& ProviderId() const { return providerId_; }
    const std::string& IdToken() const { return idToken_; }
    const std::string& AccessToken() const { return accessToken_; }
    const std::string& RawNonce() const { return rawNonce_; }
    const std::string& AuthorizationCode() const { return authorizationCode_; }

private:
    AuthCredential() = default;

    std::string providerId_;
    std::string idToken_;
    std::string accessToken_;
    std::string rawNonce_;
    std::string authorizationCode_;
};

/// The authentication service's error codes. 0 is no error; the game logs
/// a code as its number.
enum class AuthErrorCode : std::int32_t {
    None = 0,
    /// Any failure the service reported without a code of its own below.
    Failure = 1,
    /// The provider's token was refused (malformed, expired, wrong audience).
    InvalidCredential = 2,
    UserDisabled = 3,
    /// The signed-in user's session is gone (user deleted, token revoked).
    UserTokenExpired = 4,
    /// No user is signed in for an operation that needs one.
    NoSignedInUser = 5,
    /// The service could not be reached, or did not answer in time.
    NetworkRequestFailed = 6,
    TooManyRequests = 7,
    /// This build has no cloud set up.
    NotSetUp = 8,
};

/// An error reported by the authentication service. `message` is fit for
/// the log: never a token.
struct AuthError {
    AuthErrorCode code = AuthErrorCode::None;
    std::string message;
};

/// The authentication service (Firebase Authentication): who the user is.
/// The provided one is the default instance.
///
/// Threads: call it from the main thread. CurrentUser may be read on any
/// thread. Tasks complete and state-changed handlers are called on any
/// thread (game code brings them to the main thread).
class CloudAuth {
public:
    using StateChangedHandler = std::function<void()>;
    using HandlerId = std::uint64_t;

    virtual ~CloudAuth() = default;

    /// The signed-in user, or none. A session kept from an earlier run may
    /// already be there at start-up.
    virtual CloudUserRef CurrentUser() const = 0;

    /// Calls `handler` whenever the current user changes: a sign-in, a
    /// sign-out, a session restored or ended by the service. It is called
    /// after CurrentUser gives the new user. Ids are never 0.
    virtual HandlerId AddStateChangedHandler(StateChangedHandler handler) = 0;
    /// After this returns the handler is not called again.
    virtual void RemoveStateChangedHandler(HandlerId id) = 0;

    /// Signs in with `credential`. On success CurrentUser is the user and
    /// the state-changed handlers have been called before the task
    /// completes with that same user. Faults carry an AuthError when the
    /// service answered with one (NotSetUp in a build without the cloud).
    /// Canceled when the backend gave the request up (shut down).
    virtual Task<CloudUserRef, AuthError> SignInWithCredential(const AuthCredential& credential) = 0;
    /// Forgets the signed-in user here (the kept session too); the account
    /// stays.
    virtual void SignOut() = 0;
    /// Deletes the signed-in user's account from the service and signs out.
    /// Faults with NoSignedInUser when nobody is signed in.
    virtual Task<Engine::Nothing, AuthError> DeleteCurrentUser() = 0;
};

} // namespace Services
