#pragma once

#include <string>
#include <string_view>

namespace Services {

/// Whether the game may hand `url` to the system's browser: an https: link,
/// or an http: one to this machine (127.0.0.0/8, localhost, [::1]), with no
/// spaces or control characters and at most 2,048 characters. Anything else
/// (file:, javascript:, a program's option such as "--help") is refused;
/// `why` then says why.
[[nodiscard]] bool IsSafeLink(std::string_view url, std::string& why);

} // namespace Services
