#pragma once

#include "platform/firebase/SessionStore.h"
#include "platform/services/Result.h"

#include <optional>
#include <string>

namespace Services::DesktopSession {

/// ReadOnly: a copy of the game that plays without saving, because another
/// copy holds the data folder. It reads the kept sign-in but never saves,
/// moves or removes it, a damaged one included: that is the other copy's.
enum class Access { ReadWrite, ReadOnly };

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
/// The session `text` keeps; an Error when it is no kept session (a
/// refresh token and a user id at least).
Result<Firebase::StoredSession> SessionFromJson(const std::string& text);

} // namespace Services::DesktopSession
