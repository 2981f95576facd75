#include "platform/sessionstore/SessionVault.h"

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
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto textAt = [&document](const char* key) {
        const auto it = document.find(key);
        return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    Firebase::StoredSession session{textAt("userId"), textAt("email"), textAt("displayName"), textAt("providerId"),
                                    textAt("refreshToken")};
    if (session.userId.empty() || session.refreshToken.empty()) {
        return std::nullopt;
    }
    return session;
}

} // namespace Services::DesktopSession
