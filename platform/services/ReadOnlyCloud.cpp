/*
 * Sends reads to the real database and answers each change itself. Set and Remove go through
 * RefusedChange, DeleteCurrentUser builds its own fault; both take their words from Refusal, so
 * the log and the faulted task agree.
 */
#include "platform/services/ReadOnlyCloud.h"

#include "platform/engine/Log.h"

namespace Services {
namespace {

/// Why `change` is refused, said on the log once for each refusal.
std::string Refusal(const std::string& change) {
    const std::string text = "this copy of the game plays without saving: " + change + " is not sent to the cloud";
    Engine::Log::Info("The cloud is left as it is, " + text);
    return text;
}

DatabaseTask RefusedChange(const std::string& change) {
    const std::string text = Refusal(change);
    return DatabaseTask::FromFault({DatabaseError{DatabaseErrorCode::ReadOnly, text}, text});
}

} // namespace

Task<Engine::Nothing, AuthError> ReadOnlyCloud::DeleteCurrentUser() {
    const std::string text = Refusal("the deletion of the account");
    return Task<Engine::Nothing, AuthError>::FromFault({AuthError{AuthErrorCode::Failure, text}, text});
}

// Only validity is taken from the database's own root. Handing out a valid one would let writes
// made through it bypass Set and Remove here; an invalid one is returned unchanged.
DatabaseReference ReadOnlyCloud::RootReference() {
    DatabaseReference root = database_.RootReference();
    return root.IsValid() ? CloudDatabase::RootReference() : root;
}

DatabaseTask ReadOnlyCloud::Set(const DatabasePath& path, const nlohmann::json&) {
    return RefusedChange("the write to " + path.ToString());
}

DatabaseTask ReadOnlyCloud::Remove(const DatabasePath& path) {
    return RefusedChange("the removal of " + path.ToString());
}

} // namespace Services
