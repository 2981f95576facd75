#pragma once

#include "platform/firebase/AuthRestClient.h"
#include "platform/firebase/AuthSession.h"
#include "platform/firebase/DatabaseRestClient.h"
#include "platform/firebase/FirebaseSettings.h"
#include "platform/firebase/PendingTasks.h"
#include "platform/firebase/SessionStore.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/CloudDatabase.h"

#include <map>
#include <mutex>
#include <optional>

namespace Services::Firebase {

/// Firebase through its public REST APIs: the cloud backend, its
/// authentication service and its database in one, as a desktop provides
/// them. Everything runs on the main thread: the transport delivers there,
/// so tasks complete and state-changed handlers run there.
///
/// The dependency check takes the session kept from an earlier run (no
/// request is made: the user is known at once, the first database request
/// renews the ID token) and reports Available. Settings without a key or a
/// database address report UnavailableNotSetUp and never sign anyone in.
class FirebaseCloud final : public CloudBackend, public CloudAuth, public CloudDatabase {
public:
    /// `transport` and `store` must outlive this backend.
    FirebaseCloud(Http::Transport& transport, SessionStore& store, FirebaseSettings settings,
                  AuthSession::Clock clock = std::chrono::steady_clock::now);
    /// Cancels the tasks still running.
    ~FirebaseCloud() override;
    FirebaseCloud(const FirebaseCloud&) = delete;
    FirebaseCloud& operator=(const FirebaseCloud&) = delete;

    Task<DependencyStatus> CheckDependencies() override;

    CloudUserRef CurrentUser() const override;
    HandlerId AddStateChangedHandler(StateChangedHandler handler) override;
    void RemoveStateChangedHandler(HandlerId id) override;
    Task<CloudUserRef, AuthError> SignInWithCredential(const AuthCredential& credential) override;
    void SignOut() override;
    Task<Engine::Nothing, AuthError> DeleteCurrentUser() override;

    DatabaseReference RootReference() override;
    DatabaseTask Set(const DatabasePath& path, const nlohmann::json& value) override;
    DatabaseReadTask Get(const DatabasePath& path) override;
    DatabaseTask Remove(const DatabasePath& path) override;

    /// The session underneath, for what the game's interfaces do not ask
    /// (an account lookup).
    AuthSession& Session() { return session_; }

private:
    void Session_StateChanged();

    const FirebaseSettings settings_;
    AuthRestClient client_;
    AuthSession session_;
    DatabaseRestClient database_;
    std::optional<Task<DependencyStatus>> dependencies_;

    mutable std::mutex userMutex_; // CurrentUser may be read on any thread
    CloudUserRef user_;
    std::map<HandlerId, StateChangedHandler> handlers_;
    HandlerId lastHandler_ = 0;
    /// Last, so destroyed first: the tasks still running end canceled while
    /// everything their continuations may reach is still whole.
    PendingTasks pending_;
};

} // namespace Services::Firebase
