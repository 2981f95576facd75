/*
 * Holds the current user with an ID token and a refresh token, and gives out ID tokens that are
 * still fresh or newly renewed. Callers that need a renewal queue up behind a single refresh
 * request, whose answer completes them together. Restoring, signing in and signing out each
 * advance a generation counter, and answers that carry an older generation do not touch the
 * current user. Queues are swapped out before their callbacks run, because a callback may call
 * back into the session.
 */
#include "platform/firebase/AuthSession.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <array>

namespace Services::Firebase {
namespace {

/// The token service's answers that mean the refresh token will never work
/// again: the user has to sign in anew.
bool EndsTheSession(const RestError& error) {
    // Codes are compared whole. Any other failure leaves the user signed in, and a later request
    // for a token tries the refresh again.
    static constexpr std::array<std::string_view, 5> kCodes{"TOKEN_EXPIRED", "INVALID_REFRESH_TOKEN", "USER_DISABLED",
                                                            "USER_NOT_FOUND", "INVALID_GRANT_TYPE"};
    return std::find(kCodes.begin(), kCodes.end(), error.code) != kCodes.end();
}

RestError NoUser() {
    RestError error;
    error.code = "NO_CURRENT_USER";
    error.message = "no user is signed in";
    return error;
}

} // namespace

AuthSession::AuthSession(AuthRestClient& client, SessionStore& store, Clock clock)
    : client_(client), store_(store), clock_(std::move(clock)) {}

void AuthSession::Restore(std::function<void()> done) {
    // Taken before loading starts, so that a sign-in or sign-out during the load makes the kept
    // session stale.
    const unsigned generation = generation_;
    store_.Load(lifetime_.Guard([this, generation, done = std::move(done)](std::optional<StoredSession> kept) {
        // A sign-in that finished first is newer than anything kept.
        if (kept && generation == generation_ && !user_) {
            ++generation_;
            user_ = AuthUser{kept->userId, kept->email, kept->displayName, kept->providerId};
            refreshToken_ = kept->refreshToken;
            // With no ID token held, the first request for one goes through a refresh, whatever
            // expiresAt_ says.
            idToken_.clear();
            StateChanged.Raise();
        }
        done();
    }));
}

void AuthSession::SignIn(const IdpCredential& credential, Completion<AuthUser> done) {
    client_.SignInWithIdp(credential,
                          lifetime_.Guard([this, done = std::move(done)](RestOutcome<SignedInAccount> outcome) {
                              if (!outcome.Ok()) {
                                  done(RestOutcome<AuthUser>::Failed(outcome.error));
                                  return;
                              }
                              const SignedInAccount& account = *outcome.value;
                              // Callers still waiting asked for the previous user's token; they
                              // fail here so that they are never handed the new user's. A refresh
                              // already under way keeps refreshing_ set, and its answer is sorted
                              // out in OnRefreshed.
                              FailWaiting(NoUser());
                              ++generation_;
                              user_ = AuthUser{account.userId, account.email, account.displayName, account.providerId};
                              idToken_ = account.idToken;
                              refreshToken_ = account.refreshToken;
                              expiresAt_ = clock_() + account.expiresIn;
                              Keep();
                              StateChanged.Raise();
                              done({user_, {}});
                          }));
}

void AuthSession::SignOut() {
    // Read before Forget() resets the user. The store is cleared even when nobody was signed in,
    // but the event is raised only for a real change.
    const bool hadUser = user_.has_value();
    Forget();
    store_.Clear();
    if (hadUser) {
        StateChanged.Raise();
    }
}

void AuthSession::DeleteAccount(Completion<Done> done) {
    WithIdToken(lifetime_.Guard([this, done = std::move(done)](RestOutcome<std::string> token) mutable {
        if (!token.Ok()) {
            done(RestOutcome<Done>::Failed(token.error));
            return;
        }
        // Taken once the token is at hand. If another user signs in while the deletion runs, the
        // generations differ and that user stays signed in; the caller still gets the result.
        const unsigned generation = generation_;
        client_.DeleteAccount(*token.value,
                              lifetime_.Guard([this, generation, done = std::move(done)](RestOutcome<Done> deleted) {
                                  if (deleted.Ok() && generation == generation_) {
                                      SignOut();
                                  }
                                  done(std::move(deleted));
                              }));
    }));
}

void AuthSession::Lookup(Completion<AccountProfile> done) {
    WithIdToken(lifetime_.Guard([this, done = std::move(done)](RestOutcome<std::string> token) mutable {
        if (!token.Ok()) {
            done(RestOutcome<AccountProfile>::Failed(token.error));
            return;
        }
        client_.Lookup(*token.value, std::move(done));
    }));
}

void AuthSession::WithIdToken(Completion<std::string> done) {
    if (!user_) {
        done(RestOutcome<std::string>::Failed(NoUser()));
        return;
    }
    if (HoldsFreshToken()) {
        done({idToken_, {}});
        return;
    }
    WithRefreshedIdToken(std::move(done));
}

void AuthSession::WithRefreshedIdToken(Completion<std::string> done) {
    if (!user_) {
        done(RestOutcome<std::string>::Failed(NoUser()));
        return;
    }
    // Queued before the refresh starts, so that the waiter is found however soon the answer comes.
    // While a refresh is running, later callers only join the queue.
    waiting_.push_back(std::move(done));
    if (!refreshing_) {
        StartRefresh();
    }
}

void AuthSession::StartRefresh() {
    refreshing_ = true;
    client_.Refresh(refreshToken_,
                    lifetime_.Guard([this, generation = generation_](RestOutcome<RefreshedTokens> outcome) {
                        OnRefreshed(generation, std::move(outcome));
                    }));
}

void AuthSession::OnRefreshed(unsigned generation, RestOutcome<RefreshedTokens> outcome) {
    // Say user A's refresh starts at generation 1, then A signs out (2) and B signs in (3). B's
    // callers queue without a request of their own because refreshing_ is still set, so A's late
    // answer must start B's refresh or they would wait on.
    if (generation != generation_) {
        // Meant for a user who is gone; the current one may be waiting on
        // a refresh of its own.
        if (!waiting_.empty() && user_) {
            StartRefresh();
        } else {
            refreshing_ = false;
        }
        return;
    }
    // Cleared before any callback runs, so that one asking for another refresh can start it.
    refreshing_ = false;
    if (!outcome.Ok()) {
        std::vector<Completion<std::string>> waiting;
        // Emptied before SignOut(), which would otherwise fail these callers with NO_CURRENT_USER
        // instead of the service's own error.
        waiting.swap(waiting_);
        if (EndsTheSession(outcome.error)) {
            Engine::Log::Info("The kept sign-in is no longer valid (" + outcome.error.code + "): signed out");
            SignOut();
        }
        for (auto& done : waiting) {
            done(RestOutcome<std::string>::Failed(outcome.error));
        }
        return;
    }
    const RefreshedTokens& tokens = *outcome.value;
    idToken_ = tokens.idToken;
    expiresAt_ = clock_() + tokens.expiresIn;
    // The store keeps no ID token, so it is written again only when the refresh token was
    // replaced.
    if (tokens.refreshToken != refreshToken_) {
        refreshToken_ = tokens.refreshToken;
        Keep();
    }
    std::vector<Completion<std::string>> waiting;
    waiting.swap(waiting_);
    for (auto& done : waiting) {
        done({idToken_, {}});
    }
}

void AuthSession::FailWaiting(const RestError& error) {
    std::vector<Completion<std::string>> waiting;
    waiting.swap(waiting_);
    for (auto& done : waiting) {
        done(RestOutcome<std::string>::Failed(error));
    }
}

// The user is gone before the waiters are failed, so a waiter that asks again is refused at once
// instead of joining the queue. refreshing_ is left alone, since the request under way clears it
// when answered.
void AuthSession::Forget() {
    ++generation_;
    user_.reset();
    idToken_.clear();
    refreshToken_.clear();
    FailWaiting(NoUser());
}

// Needs a current user, as user_ is read unchecked: SignIn sets it first, and OnRefreshed gets
// here only when the generation still matches.
void AuthSession::Keep() {
    store_.Save({user_->userId, user_->email, user_->displayName, user_->providerId, refreshToken_});
}

bool AuthSession::HoldsFreshToken() const {
    // For a 3600-second token received at time 0, 3299 + 300 is below 3600 and the token is fresh;
    // at 3300 it no longer is. A lifetime of five minutes or less is never fresh, so each request
    // renews it.
    return !idToken_.empty() && clock_() + kRenewBeforeExpiry < expiresAt_;
}

} // namespace Services::Firebase
