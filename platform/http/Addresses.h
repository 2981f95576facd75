#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services::Http {

/// This machine's own names: plain http may go only to these. `host` is
/// the host part of an address, IPv6 with or without its brackets.
bool IsLoopbackHost(std::string_view host);

/// The scheme rule of every transport: https anywhere, http only to a
/// loopback host. Scheme and host as an address parser split them out.
bool IsAllowedDestination(std::string_view scheme, std::string_view host);

/// Percent-encodes everything but the unreserved characters (RFC 3986), so
/// that a value cannot end its query parameter or form field.
std::string PercentEncode(std::string_view text);

/// Decodes %XX and '+' of a query or form value; malformed escapes stay as
/// they are.
std::string PercentDecode(std::string_view text);

using Fields = std::vector<std::pair<std::string, std::string>>;

/// `name=value&...`, both sides percent-encoded: a form body or a query.
std::string EncodeFields(const Fields& fields);

/// The fields of a query or form body, decoded, in their order.
Fields DecodeFields(std::string_view encoded);

} // namespace Services::Http
