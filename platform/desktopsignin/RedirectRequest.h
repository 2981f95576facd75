#pragma once

#include "platform/desktopsignin/RedirectListener.h"

#include <optional>
#include <string>
#include <string_view>

namespace Services::DesktopSignIn {

/// What the loopback listener answers one request with, and the redirect
/// it takes from it, if any.
struct RedirectAnswer {
    int status = 400;
    const char* reason = "Bad Request";
    const char* page = nullptr;
    /// Only for `GET /?...` with the expected `state`.
    std::optional<Redirect> redirect;
};

/// Reads a browser's request (request line and headers) to the listener:
/// anything but `GET /` with the `state` expected (compared in constant
/// time) is answered with an error page and taken for nothing. The state
/// expected is never empty.
RedirectAnswer ReadRedirect(std::string_view request, std::string_view expectedState);

} // namespace Services::DesktopSignIn
