#pragma once

#include "platform/http/Request.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services::Http {

/// Percent-encodes everything but the unreserved characters (RFC 3986), so
/// that a value cannot end its query parameter or form field.
std::string PercentEncode(std::string_view text);

/// Decodes %XX and '+' of a query or form value; malformed escapes stay as
/// they are.
std::string PercentDecode(std::string_view text);

using Fields = std::vector<std::pair<std::string, std::string>>;

/// `name=value&...`, both sides percent-encoded: a form body or a query.
std::string EncodeFields(const Fields& fields);

/// A POST of `fields` as a form body (application/x-www-form-urlencoded).
Request FormPost(std::string url, const Fields& fields, std::chrono::milliseconds timeout);

/// The fields of a query or form body, decoded, in their order.
Fields DecodeFields(std::string_view encoded);

/// Base64 with the URL alphabet and no padding (JWT parts, PKCE).
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);
/// The bytes of `text`, padded or not; empty for text that is not base64url.
std::vector<std::uint8_t> Base64UrlDecode(std::string_view text);

/// The claims of a JSON Web Token, as JSON text: its middle part decoded.
/// Empty when `token` is not shaped like one. The signature is not checked.
std::string JwtClaimsText(std::string_view token);

} // namespace Services::Http
