#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services::Firebase {

/// What keeps a user signed in across runs: the refresh token, and who it
/// belongs to so that the user is known at start-up before any request.
struct StoredSession {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string providerId;
    std::string refreshToken;

    bool operator==(const StoredSession&) const = default;
};

/// Where the session is kept between runs: a secret store, never the
/// preferences and never the log.
class SessionStore {
public:
    virtual ~SessionStore() = default;

    /// The kept session, or none; `done` runs on the main thread, inside
    /// this call or later.
    virtual void Load(std::function<void(std::optional<StoredSession>)> done) = 0;
    /// Keeps `session`, replacing any other. Saves and clears take effect
    /// in the order they were made.
    virtual void Save(const StoredSession& session) = 0;
    virtual void Clear() = 0;
};

} // namespace Services::Firebase
