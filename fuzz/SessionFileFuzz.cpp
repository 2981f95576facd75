// The kept sign-in (session.json, or the secret store's item): never a
// crash, and a session is taken only with a user and a refresh token, and
// written back it reads the same.
#include "platform/sessionstore/SessionVault.h"

#include "fuzz/FuzzTarget.h"

POUNCE_FUZZ_TARGET(input) {
    const auto session = Services::DesktopSession::SessionFromJson(std::string(input));
    if (!session) {
        return;
    }
    Fuzz::Require(!session->userId.empty() && !session->refreshToken.empty(), "a user and a refresh token");
    const auto again = Services::DesktopSession::SessionFromJson(Services::DesktopSession::SessionToJson(*session));
    Fuzz::Require(again && *again == *session, "a kept session reads back the same");
}
