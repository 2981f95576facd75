/*
 * Answers each cloud request with a task that is already complete, so a continuation runs inside
 * ContinueWith and an awaiting routine goes on without waiting a frame. Two templates build the
 * faults for the auth and database calls from one shared text; the dependency check succeeds, and
 * its result carries the bad news.
 */
#include "platform/services/UnconfiguredCloud.h"

namespace Services {
namespace {

constexpr const char* kNotSetUp = "the cloud is not set up in this build";

template <class TaskType>
TaskType NotSetUpAuth() {
    return TaskType::FromFault({AuthError{AuthErrorCode::NotSetUp, kNotSetUp}, kNotSetUp});
}

template <class TaskType>
TaskType NotSetUpDatabase() {
    return TaskType::FromFault({DatabaseError{DatabaseErrorCode::Unavailable, kNotSetUp}, kNotSetUp});
}

} // namespace

Task<DependencyStatus> UnconfiguredCloud::CheckDependencies() {
    return Task<DependencyStatus>::FromResult(DependencyStatus::UnavailableNotSetUp);
}

// The current user never changes, so the handler is never called.
CloudAuth::HandlerId UnconfiguredCloud::AddStateChangedHandler(StateChangedHandler) {
    // The first id is 1 and each call gives the next, though no handler is stored.
    return ++lastHandler_;
}

Task<CloudUserRef, AuthError> UnconfiguredCloud::SignInWithCredential(const AuthCredential&) {
    return NotSetUpAuth<Task<CloudUserRef, AuthError>>();
}

Task<Engine::Nothing, AuthError> UnconfiguredCloud::DeleteCurrentUser() {
    return NotSetUpAuth<Task<Engine::Nothing, AuthError>>();
}

DatabaseTask UnconfiguredCloud::Set(const DatabasePath&, const nlohmann::json&) {
    return NotSetUpDatabase<DatabaseTask>();
}

DatabaseReadTask UnconfiguredCloud::Get(const DatabasePath&) {
    return NotSetUpDatabase<DatabaseReadTask>();
}

DatabaseTask UnconfiguredCloud::Remove(const DatabasePath&) {
    return NotSetUpDatabase<DatabaseTask>();
}

} // namespace Services
