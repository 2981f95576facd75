/*
 * Turns a sign-in session into JSON text and back. Both directions share the same key names, so
 * renaming a key in one of them makes sessions already kept fail to load.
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

std::optional<Firebase::StoredSession> SessionFromJson(const std::string& text) {
    // With exceptions turned off, text that does not parse yields a discarded value, which is not
    // an object and so ends as no session.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    // Filled by position, so the order here has to follow the fields of StoredSession.
    Firebase::StoredSession session{TextAt(document, "userId"), TextAt(document, "email"),
                                    TextAt(document, "displayName"), TextAt(document, "providerId"),
                                    TextAt(document, "refreshToken")};
    if (session.userId.empty() || session.refreshToken.empty()) {
        return std::nullopt;
    }
    return session;
}

} // namespace Services::DesktopSession
