#pragma once

#include "platform/firebase/SessionStore.h"

#include <optional>
#include <string>

namespace Services::DesktopSession {

/// One place a desktop keeps the sign-in session, used from one thread
/// (the session store's worker). Failures are logged, never with the
/// session's contents.
class SessionVault {
public:
    virtual ~SessionVault() = default;

    virtual std::optional<Firebase::StoredSession> Load() = 0;
    virtual void Save(const Firebase::StoredSession& session) = 0;
    virtual void Clear() = 0;
};

/// The session as the vaults keep it: a small JSON object.
std::string SessionToJson(const Firebase::StoredSession& session);
/// Nothing when `text` is not a kept session (a refresh token and a user
/// id at least).
std::optional<Firebase::StoredSession> SessionFromJson(const std::string& text);

} // namespace Services::DesktopSession
