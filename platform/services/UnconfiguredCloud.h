#pragma once

#include "platform/services/CloudAuth.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/CloudDatabase.h"

namespace Services {

/// The cloud of a build that has none set up: the dependency check says
/// so (UnavailableNotSetUp), nobody is ever signed in, and every sign-in
/// and database request faults at once with NotSetUp / Unavailable. The
/// game plays on offline.
class UnconfiguredCloud final : public CloudBackend, public CloudAuth, public CloudDatabase {
public:
    Task<DependencyStatus> CheckDependencies() override;

    CloudUserRef CurrentUser() const override { return nullptr; }
    HandlerId AddStateChangedHandler(StateChangedHandler handler) override;
    void RemoveStateChangedHandler(HandlerId) override {}
    Task<CloudUserRef, AuthError> SignInWithCredential(const AuthCredential& credential) override;
    void SignOut() override {}
    Task<Engine::Nothing, AuthError> DeleteCurrentUser() override;

    DatabaseTask Set(const DatabasePath& path, const nlohmann::json& value) override;
    DatabaseReadTask Get(const DatabasePath& path) override;
    DatabaseTask Remove(const DatabasePath& path) override;

private:
    HandlerId lastHandler_ = 0;
};

} // namespace Services
