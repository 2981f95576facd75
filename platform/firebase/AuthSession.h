#pragma once

#include "platform/engine/Event.h"
#include "platform/firebase/AuthRestClient.h"
#include "platform/firebase/SessionStore.h"
#include "platform/http/LifetimeToken.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services::Firebase {

/// The signed-in user as Firebase Authentication knows it.
struct AuthUser {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string providerId;

    bool operator==(const AuthUser&) const = default;
};

/// The one signed-in user and the user's tokens, on the main thread.
///
/// The ID token lives an hour; it is renewed with the refresh token when
/// less than five minutes are left, and whenever a service turned it down
/// (ForceRefresh). The refresh token is kept in the session store, so that
/// the next run starts signed in; a refresh token the service no longer
/// takes ends the session as a sign-out would.
class AuthSession {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    template <class T>
    using Completion = std::function<void(RestOutcome<T>)>;

    static constexpr std::chrono::minutes kRenewBeforeExpiry{5};

    /// `client` and `store` must outlive this session.
    AuthSession(AuthRestClient& client, SessionStore& store, Clock clock = std::chrono::steady_clock::now);

    /// Takes the kept session, if any, as the current user (no request is
    /// made); `done` runs on the main thread once that is settled.
    void Restore(std::function<void()> done);

    const std::optional<AuthUser>& CurrentUser() const { return user_; }
    /// Raised on the main thread whenever the current user changes, before
    /// the call that changed it completes.
    Engine::Event<> StateChanged;

    void SignIn(const IdpCredential& credential, Completion<AuthUser> done);
    /// Forgets the user and the kept session at once. Nothing is sent: a
    /// REST session has nothing to end on the server.
    void SignOut();
    /// Deletes the account from the service, then signs out.
    void DeleteAccount(Completion<Done> done);
    /// The account as the service knows it now.
    void Lookup(Completion<AccountProfile> done);

    /// A valid ID token of the current user: at once when the one held has
    /// more than kRenewBeforeExpiry left, else after a refresh. Fails
    /// without a user.
    void WithIdToken(Completion<std::string> done);
    /// As WithIdToken, but always after a refresh: the held token was
    /// turned down.
    void WithRefreshedIdToken(Completion<std::string> done);

private:
    void StartRefresh();
    void OnRefreshed(unsigned generation, RestOutcome<RefreshedTokens> outcome);
    void FailWaiting(const RestError& error);
    void Forget();
    void Keep();
    bool HoldsFreshToken() const;

    AuthRestClient& client_;
    SessionStore& store_;
    Clock clock_;
    std::optional<AuthUser> user_;
    std::string idToken_;
    std::string refreshToken_;
    std::chrono::steady_clock::time_point expiresAt_{};
    /// Counts users: an answer meant for an earlier one is dropped.
    unsigned generation_ = 0;
    bool refreshing_ = false;
    std::vector<Completion<std::string>> waiting_;
    Http::LifetimeToken lifetime_;
};

} // namespace Services::Firebase
