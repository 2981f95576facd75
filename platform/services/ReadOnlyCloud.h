#pragma once

#include "platform/services/CloudAuth.h"
#include "platform/services/CloudDatabase.h"

namespace Services {

/// The cloud as a copy of the game that plays without saving sees it:
/// everything it may read and every sign-in go to `auth` and `database`
/// as they are, and every change of the cloud (a write, a removal, an
/// account deleted) is refused at once with one line, nothing sent. The
/// one place that keeps such a copy's hands off the cloud, whichever road
/// of the game asks. Both must outlive it.
class ReadOnlyCloud final : public CloudAuth, public CloudDatabase {
public:
    ReadOnlyCloud(CloudAuth& auth, CloudDatabase& database) : auth_(auth), database_(database) {}

    CloudUserRef CurrentUser() const override { return auth_.CurrentUser(); }
    HandlerId AddStateChangedHandler(StateChangedHandler handler) override {
        return auth_.AddStateChangedHandler(std::move(handler));
    }
    void RemoveStateChangedHandler(HandlerId id) override { auth_.RemoveStateChangedHandler(id); }
    Task<CloudUserRef, AuthError> SignInWithCredential(const AuthCredential& credential) override {
        return auth_.SignInWithCredential(credential);
    }
    /// Ends the session of this run; what the session store keeps is its
    /// own affair (a read-only one keeps it as it was).
    void SignOut() override { auth_.SignOut(); }
    Task<Engine::Nothing, AuthError> DeleteCurrentUser() override;

    /// The database's root, answered by the database (it may find its
    /// address unusable), with every operation coming here.
    DatabaseReference RootReference() override;
    DatabaseTask Set(const DatabasePath& path, const nlohmann::json& value) override;
    DatabaseReadTask Get(const DatabasePath& path) override { return database_.Get(path); }
    DatabaseTask Remove(const DatabasePath& path) override;

private:
    CloudAuth& auth_;
    CloudDatabase& database_;
};

} // namespace Services
