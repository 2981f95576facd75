#pragma once

#include "platform/http/Request.h"

#include <chrono>
#include <string>

namespace Services::DesktopSignIn {

/// The Google sign-in of a desktop: an OAuth client of the "desktop app"
/// kind in the game's Google Cloud project, and Google's endpoints (the
/// settings' "cloud" / "google" object). No client id: sign-in is not set
/// up in this build.
struct GoogleDesktopSettings {
    /// "clientId".
    std::string clientId;
    /// "clientSecret": Google gives desktop clients one that it does not
    /// treat as a secret (PKCE protects the code); sent only when set.
    std::string clientSecret;
    std::string authorizationUrl = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string tokenUrl = "https://oauth2.googleapis.com/token";
    std::string revokeUrl = "https://oauth2.googleapis.com/revoke";
    /// How long the game waits for the browser to come back.
    std::chrono::milliseconds browserWait = std::chrono::minutes(5);
    std::chrono::milliseconds timeout = Http::kDefaultTimeout;

    bool IsSetUp() const { return !clientId.empty(); }
};

} // namespace Services::DesktopSignIn
