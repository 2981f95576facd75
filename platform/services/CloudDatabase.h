#pragma once

#include "platform/engine/Future.h"
#include "platform/services/Task.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services {

class CloudDatabase;

/// Where a node sits in the database tree, from the root: a list of keys,
/// each one checked when it was appended (see SegmentError). No key can
/// reach another node than the one it names, whatever it holds: a backend
/// that puts the keys into an address still percent-encodes each one.
class DatabasePath {
public:
    /// The root.
    DatabasePath() = default;

    /// Why `segment` cannot be a key, or nothing when it can. Refused: the
    /// empty key, and any key holding '/', '.', '#', '$', '[', ']' or a
    /// control character (U+0000 to U+001F, U+007F). Refused keys are never
    /// escaped into another one.
    [[nodiscard]] static std::optional<std::string> SegmentError(std::string_view segment);

    /// This path with `segment` appended; nothing when the key is refused.
    std::optional<DatabasePath> Child(std::string_view segment) const;

    const std::vector<std::string>& Segments() const { return segments_; }
    bool IsRoot() const { return segments_.empty(); }
    /// "/users/abc/currency"; "/" for the root. For the log.
    std::string ToString() const;

private:
    std::vector<std::string> segments_;
};

/// What a read found: a JSON value, null when nothing is stored there.
struct DataSnapshot {
    nlohmann::json value;

    bool Exists() const { return !value.is_null(); }
};

enum class DatabaseErrorCode {
    /// The reference's path was refused (a bad key) or its database could
    /// not be reached at all; nothing was sent.
    InvalidPath,
    /// This build has no database set up.
    Unavailable,
    /// The rules refused the request (no user signed in, another user's node).
    PermissionDenied,
    /// No answer: no connection, a refused connection, a timeout.
    NetworkError,
    /// Anything else: an error answer, a malformed answer.
    OperationFailed,
    /// A change asked of a database opened to be read only; nothing was sent.
    ReadOnly,
};

/// An error of the database. `message` is fit for the log: never a token.
struct DatabaseError {
    DatabaseErrorCode code = DatabaseErrorCode::OperationFailed;
    std::string message;
};

using DatabaseTask = Task<Engine::Nothing, DatabaseError>;
using DatabaseReadTask = Task<DataSnapshot, DatabaseError>;

/// A node of the database: the database and a checked path. A plain value,
/// cheap to copy; the database must outlive it (provided services live for
/// the whole run).
///
/// A reference can be invalid: a refused key was appended, or the database
/// could not give its root. Every child of an invalid reference is invalid
/// with the same error, and every operation on one faults at once with
/// DatabaseErrorCode::InvalidPath, without reaching the database.
class DatabaseReference {
public:
    static DatabaseReference Root(CloudDatabase& database) { return DatabaseReference(&database, {}, std::nullopt); }
    static DatabaseReference Invalid(std::string error) { return DatabaseReference(nullptr, {}, std::move(error)); }

    /// The child node named `segment`.
    DatabaseReference Child(std::string_view segment) const;

    bool IsValid() const { return !error_.has_value(); }
    /// Why the reference is invalid; only when it is.
    const std::string& Error() const { return *error_; }
    const DatabasePath& Path() const { return path_; }

    /// Writes `value` here, replacing the node and everything below it.
    DatabaseTask SetValueAsync(nlohmann::json value) const;
    /// Reads the value here.
    DatabaseReadTask GetValueAsync() const;
    /// Removes the node and everything below it.
    DatabaseTask RemoveValueAsync() const;

private:
    DatabaseReference(CloudDatabase* database, DatabasePath path, std::optional<std::string> error)
        : database_(database), path_(std::move(path)), error_(std::move(error)) {}

    template <class TaskType>
    TaskType Refused() const;

    CloudDatabase* database_;
    DatabasePath path_;
    std::optional<std::string> error_;
};

/// The database service (Firebase Realtime Database): a JSON tree in the
/// cloud. The provided one is the default instance. The game reaches it
/// only through DatabaseReference, so every path a backend is handed was
/// checked key by key.
///
/// A backend sends each request as the authentication service's current
/// user (none: as nobody, which the database's rules may refuse).
///
/// Threads: call it from the main thread; its tasks complete on any thread.
/// Requests are independent: each completes on its own, in no promised order.
class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    /// The root of the tree, or an invalid reference saying why the database
    /// cannot be used at all (a malformed address in the settings).
    virtual DatabaseReference RootReference() { return DatabaseReference::Root(*this); }

    /// Writes `value` at `path`. Completes once the database took it, or
    /// faulted.
    virtual DatabaseTask Set(const DatabasePath& path, const nlohmann::json& value) = 0;
    /// Reads the value at `path`: null when nothing is stored there.
    virtual DatabaseReadTask Get(const DatabasePath& path) = 0;
    /// Removes the node at `path`; removing what is not there succeeds.
    virtual DatabaseTask Remove(const DatabasePath& path) = 0;
};

} // namespace Services
