#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Web {

/// What the page came back from Google's authorization page with.
struct ReturnedSignIn {
    /// Empty when Google (or the state check) refused: `error` says why.
    std::string code;
    std::string codeVerifier;
    std::string redirectUri;
    std::string error;
};

/// What js/signin.js found in the address the page was opened with, as it
/// hands it over: a JSON object of texts ({code, verifier, redirectUri} or
/// {error}); nothing for anything else (the page did not come back from
/// Google). A member that is missing or no text reads empty.
[[nodiscard]] std::optional<ReturnedSignIn> ReadReturnedSignIn(std::string_view json);

} // namespace Engine::Web
