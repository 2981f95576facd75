/*
 * Writes a sign-in session as JSON text and reads it back. Both directions spell the same five
 * keys, so a key must change on both sides together, and text already kept under the old key would
 * no longer supply that value.
 */
#include "platform/sessionstore/SessionVault.h"

#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace Services::DesktopSession {

std::string SessionToJson(const Firebase::StoredSession& session) {
    return nlohmann::json{{"userId", session.userId},
                          {"email", session.email},
                          {"displayName", session.displayName},
                          {"providerId", session.providerId},
                          {"refreshToken", session.refreshToken}}
        .dump();
}

Result<Firebase::StoredSession> SessionFromJson(const std::string& text) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object either, so damaged text and valid JSON such as [1] both end in the error below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return Error{"not a JSON object"};
    }
    Firebase::StoredSession session{TextAt(document, "userId"), TextAt(document, "email"),
                                    TextAt(document, "displayName"), TextAt(document, "providerId"),
                                    TextAt(document, "refreshToken")};
    if (session.userId.empty() || session.refreshToken.empty()) {
        return Error{"no user id or no refresh token"};
    }
    return session;
}

} // namespace Services::DesktopSession
