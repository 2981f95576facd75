#include "platform/desktopsignin/GoogleCodeFlow.h"

namespace Services::DesktopSignIn {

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
