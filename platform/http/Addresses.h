#pragma once

#include <string_view>

namespace Services::Http {

/// This machine's own names: plain http may go only to these. `host` is
/// the host part of an address, IPv6 with or without its brackets.
bool IsLoopbackHost(std::string_view host);

/// The scheme rule of every transport: https anywhere, http only to a
/// loopback host. Scheme and host as an address parser split them out.
bool IsAllowedDestination(std::string_view scheme, std::string_view host);

} // namespace Services::Http
