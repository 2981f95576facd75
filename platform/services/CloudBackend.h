#pragma once

#include "platform/services/Task.h"

namespace Services {

/// Whether the cloud services (authentication and database) can work in
/// this build on this device, as the cloud SDK's dependency check finds.
enum class DependencyStatus {
    Available,
    /// This build has no cloud set up (no project key or database address
    /// in its settings): the game plays offline.
    UnavailableNotSetUp,
    /// Anything else that keeps the services from working here.
    UnavailableOther,
};

/// The status's name, for the log ("Available", "UnavailableNotSetUp", ...).
const char* ToString(DependencyStatus status);

/// The cloud SDK as a whole (Firebase's app on a phone; the REST client on
/// a desktop). Its authentication service (CloudAuth) and database
/// (CloudDatabase) are provided beside it through Services::Platform; each
/// provided one is its kind's default instance, the same on every call.
///
/// The World must outlive every use a backend makes of the game's callbacks:
/// make the backend after the World, so that it goes first.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    /// Checks that the services can work here. Completes on any thread,
    /// exactly once: with the status (a build without the cloud succeeds
    /// with UnavailableNotSetUp), or faulted when the check itself failed.
    /// A session kept from an earlier run is the authentication service's
    /// current user by the time it completes with Available: none then
    /// means none was kept (or the kept one could not be read).
    virtual Task<DependencyStatus> CheckDependencies() = 0;
};

} // namespace Services
