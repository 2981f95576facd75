#include "platform/desktopsignin/GoogleCodeFlow.h"

#include <nlohmann/json.hpp>

namespace Services::DesktopSignIn {
namespace {

using nlohmann::json;

std::string TextAt(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

GoogleSignInStatus StatusOf(Http::Failure failure) {
    return failure == Http::Failure::TimedOut ? GoogleSignInStatus::Timeout : GoogleSignInStatus::NetworkError;
}

} // namespace

Http::Fields AuthorizationFields(const GoogleDesktopSettings& settings,
                                 const GoogleSignInConfiguration& configuration) {
    return {{"client_id", settings.clientId},
            {"response_type", "code"},
            {"scope", configuration.RequestEmail ? "openid email profile" : "openid profile"},
            {"prompt", "select_account"}};
}

Http::Request TokenRequest(const GoogleDesktopSettings& settings, const std::string& code,
                           const std::string& codeVerifier, const std::string& redirectUri) {
    Http::Fields form{{"client_id", settings.clientId},
                      {"code", code},
                      {"code_verifier", codeVerifier},
                      {"grant_type", "authorization_code"},
                      {"redirect_uri", redirectUri}};
    if (!settings.clientSecret.empty()) {
        form.emplace_back("client_secret", settings.clientSecret);
    }
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = settings.tokenUrl;
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.body = Http::EncodeFields(form);
    request.timeout = settings.timeout;
    return request;
}

Http::Request RevokeRequest(const GoogleDesktopSettings& settings, const std::string& accessToken) {
    Http::Request revoke;
    revoke.method = Http::Method::Post;
    revoke.url = settings.revokeUrl;
    revoke.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    revoke.body = Http::EncodeFields({{"token", accessToken}});
    revoke.timeout = settings.timeout;
    return revoke;
}

std::variant<GoogleTokens, GoogleSignInError> ReadTokenAnswer(const Http::Response& response) {
    if (!response.Answered()) {
        return GoogleSignInError{StatusOf(response.failure),
                                 "Google's token endpoint did not answer: " + response.problem};
    }
    const json answer = json::parse(response.body, nullptr, false);
    if (!response.Succeeded()) {
        // {"error": "invalid_grant", "error_description": "..."}: the code
        // itself is never quoted back.
        const std::string error = answer.is_object() ? TextAt(answer, "error") : std::string();
        return GoogleSignInError{GoogleSignInStatus::Error,
                                 "Google's token endpoint refused the code: " +
                                     (error.empty() ? "HTTP status " + std::to_string(response.status) : error)};
    }
    const std::string idToken = answer.is_object() ? TextAt(answer, "id_token") : std::string();
    const json claims = json::parse(Http::JwtClaimsText(idToken), nullptr, false);
    if (!claims.is_object() || TextAt(claims, "sub").empty()) {
        return GoogleSignInError{GoogleSignInStatus::InvalidAccount, "Google's answer has no ID token"};
    }
    const auto expires =
        claims.contains("exp") && claims["exp"].is_number_integer()
            ? std::chrono::system_clock::time_point(std::chrono::seconds(claims["exp"].get<long long>()))
            : std::chrono::system_clock::now() + std::chrono::hours(1);
    return GoogleTokens{{TextAt(claims, "name"), TextAt(claims, "email"), TextAt(claims, "sub"), idToken},
                        expires,
                        TextAt(answer, "access_token")};
}

GoogleSignInUser AsRequested(const GoogleSignInConfiguration& configuration, GoogleSignInUser user) {
    if (!configuration.RequestIdToken) {
        user.IdToken.clear();
    }
    if (!configuration.RequestEmail) {
        user.Email.clear();
    }
    return user;
}

} // namespace Services::DesktopSignIn
