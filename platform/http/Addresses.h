#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Services::Http {

/// This machine's own names: plain http may go only to these. `host` is
/// the host part of an address, IPv6 with or without its brackets.
bool IsLoopbackHost(std::string_view host);

/// The scheme rule of every transport: https anywhere, http only to a
/// loopback host. Scheme and host as an address parser split them out.
bool IsAllowedDestination(std::string_view scheme, std::string_view host);

/// Whether `url` is an absolute address that the transports may reach.
/// For settings, checked before any request; a transport still judges the
/// address it sends with its own parser.
bool IsAllowedAddress(std::string_view url);

} // namespace Services::Http
