/*
 * Joins sign-in, session and database REST clients behind the game's cloud interfaces, turning
 * their callbacks into tasks. A call makes a completion source, registers it with `pending_`,
 * hands a copy to the client's callback and returns the task; the callback later sets a result or
 * a fault translated from the `RestError`. User changes take another path: the session raises
 * `StateChanged`, which updates `user_` and then runs the registered handlers. `user_` alone is
 * guarded by a mutex, since it may be read from other threads.
 */
#include "platform/firebase/FirebaseCloud.h"

#include "platform/firebase/ServiceErrors.h"
#include "platform/http/Addresses.h"

#include <vector>

namespace Services::Firebase {
namespace {

// The typed error keeps the service's bare message, while the fault's text gets `what` in front,
// as in "the sign-in was refused: INVALID_IDP_RESPONSE : detail".
TaskFault<AuthError> AuthFault(const RestError& error, const char* what) {
    return {AuthErrorOf(error), std::string(what) + ": " + error.message};
}

TaskFault<DatabaseError> DatabaseFault(const RestError& error, const char* what) {
    return {DatabaseErrorOf(error), std::string(what) + ": " + error.message};
}

/// The end of a write: `source` done, or faulted with `what` failed.
DatabaseRestClient::Completion<Done> WriteEnd(TaskCompletionSource<Engine::Nothing, DatabaseError> source,
                                              const char* what) {
    // `what` is captured as a pointer, not copied, so it must outlive the request; the callers
    // here pass string literals.
    return [source, what](RestOutcome<Done> outcome) mutable {
        if (!outcome.Ok()) {
            source.SetFault(DatabaseFault(outcome.error, what));
            return;
        }
        source.SetResult({});
    };
}

} // namespace

// Members are built in the order the header declares them: `settings_` before the clients that
// read it, and `session_` before `database_`, which is given it. Reordering the declarations would
// hand out unbuilt objects.
FirebaseCloud::FirebaseCloud(Http::Transport& transport, SessionStore& store, FirebaseSettings settings,
                             AuthSession::Clock clock)
    : settings_(std::move(settings)), client_(transport, settings_), session_(client_, store, std::move(clock)),
      database_(transport, session_, settings_) {
    session_.StateChanged.Subscribe<&FirebaseCloud::Session_StateChanged>(this);
}

// Unsubscribing comes before any member is destroyed, so a session change caused by a continuation
// cancelled in `pending_` no longer reaches the handlers.
FirebaseCloud::~FirebaseCloud() {
    session_.StateChanged.Unsubscribe<&FirebaseCloud::Session_StateChanged>(this);
}

Task<DependencyStatus> FirebaseCloud::CheckDependencies() {
    if (!settings_.HasAuthentication() || !settings_.HasDatabase()) {
        return Task<DependencyStatus>::FromResult(DependencyStatus::UnavailableNotSetUp);
    }
    // The session is restored once; later calls get the same task, finished or not.
    if (!dependencies_) {
        auto source = pending_.Track(TaskCompletionSource<DependencyStatus>());
        // Stored before `Restore` starts, because the store may answer inside the call. A handler
        // that checks the dependencies again during the restore then finds this task and does not
        // start a second one.
        dependencies_ = source.GetTask();
        session_.Restore([source]() mutable { source.SetResult(DependencyStatus::Available); });
    }
    return *dependencies_;
}

CloudUserRef FirebaseCloud::CurrentUser() const {
    const std::lock_guard lock(userMutex_);
    return user_;
}

CloudAuth::HandlerId FirebaseCloud::AddStateChangedHandler(StateChangedHandler handler) {
    // Ids count up from 1 and are not reused after a removal, so a stale id cannot remove a newer
    // handler. The map's order makes handlers run in the order they were added.
    handlers_.emplace(++lastHandler_, std::move(handler));
    return lastHandler_;
}

void FirebaseCloud::RemoveStateChangedHandler(HandlerId id) {
    handlers_.erase(id);
}

void FirebaseCloud::Session_StateChanged() {
    const auto& signedIn = session_.CurrentUser();
    {
        // Held only while `user_` is compared and replaced. A handler that calls `CurrentUser`
        // would lock this non-recursive mutex a second time if it were still held below.
        const std::lock_guard lock(userMutex_);
        // One object per signed-in user: a token refresh or a second
        // sign-in of the same user keeps it.
        const bool same = signedIn ? user_ && user_->UserId == signedIn->userId : !user_;
        if (same) {
            return;
        }
        user_ =
            signedIn
                ? std::make_shared<const CloudUser>(CloudUser{signedIn->userId, signedIn->email, signedIn->displayName})
                : nullptr;
    }
    // The ids are copied first because handlers may change the map while they run. One added
    // during this round is not in the list and waits for the next change.
    std::vector<HandlerId> ids;
    for (const auto& [id, handler] : handlers_) {
        ids.push_back(id);
    }
    for (const HandlerId id : ids) {
        // A handler may remove another one (or itself) on the way.
        if (const auto it = handlers_.find(id); it != handlers_.end()) {
            // A copy, so that a handler removing itself does not destroy the function being
            // executed.
            const StateChangedHandler handler = it->second;
            handler();
        }
    }
}

Task<CloudUserRef, AuthError> FirebaseCloud::SignInWithCredential(const AuthCredential& credential) {
    auto source = pending_.Track(TaskCompletionSource<CloudUserRef, AuthError>());
    if (!settings_.HasAuthentication()) {
        source.SetFault({AuthError{AuthErrorCode::NotSetUp, "no sign-in is set up in this build"},
                         "no sign-in is set up in this build"});
        return source.GetTask();
    }
    session_.SignIn({credential.ProviderId(), credential.IdToken(), credential.RawNonce()},
                    [this, source](RestOutcome<AuthUser> outcome) mutable {
                        if (!outcome.Ok()) {
                            source.SetFault(AuthFault(outcome.error, "the sign-in was refused"));
                            return;
                        }
                        // Hands out the shared object kept in `user_`, not a new one made from the
                        // outcome, so the caller and `CurrentUser` see the same user.
                        source.SetResult(CurrentUser());
                    });
    return source.GetTask();
}

void FirebaseCloud::SignOut() {
    session_.SignOut();
}

Task<Engine::Nothing, AuthError> FirebaseCloud::DeleteCurrentUser() {
    auto source = pending_.Track(TaskCompletionSource<Engine::Nothing, AuthError>());
    // Without a user the task is already faulted on return and no request is made.
    if (!session_.CurrentUser()) {
        source.SetFault({AuthError{AuthErrorCode::NoSignedInUser, "nobody is signed in"}, "nobody is signed in"});
        return source.GetTask();
    }
    session_.DeleteAccount([source](RestOutcome<Done> outcome) mutable {
        if (!outcome.Ok()) {
            source.SetFault(AuthFault(outcome.error, "the account was not deleted"));
            return;
        }
        source.SetResult({});
    });
    return source.GetTask();
}

DatabaseReference FirebaseCloud::RootReference() {
    // Only a non-empty address is checked. A refused one gives an invalid reference carrying the
    // reason, before any read or write is tried.
    if (settings_.HasDatabase() && !Http::IsAllowedAddress(settings_.databaseUrl)) {
        return DatabaseReference::Invalid("the database address in the settings is not an https address");
    }
    return CloudDatabase::RootReference();
}

DatabaseTask FirebaseCloud::Set(const DatabasePath& path, const nlohmann::json& value) {
    auto source = pending_.Track(TaskCompletionSource<Engine::Nothing, DatabaseError>());
    database_.Set(path, value, WriteEnd(source, "the write failed"));
    return source.GetTask();
}

DatabaseReadTask FirebaseCloud::Get(const DatabasePath& path) {
    auto source = pending_.Track(TaskCompletionSource<DataSnapshot, DatabaseError>());
    database_.Get(path, [source](RestOutcome<nlohmann::json> outcome) mutable {
        if (!outcome.Ok()) {
            source.SetFault(DatabaseFault(outcome.error, "the read failed"));
            return;
        }
        // Success depends on a value being present, not on what it holds: a JSON null that was
        // read is still a result.
        source.SetResult({std::move(*outcome.value)});
    });
    return source.GetTask();
}

DatabaseTask FirebaseCloud::Remove(const DatabasePath& path) {
    auto source = pending_.Track(TaskCompletionSource<Engine::Nothing, DatabaseError>());
    database_.Remove(path, WriteEnd(source, "the removal failed"));
    return source.GetTask();
}

} // namespace Services::Firebase
