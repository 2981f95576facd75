/*
 * Decides which addresses a request may go to: IsAllowedAddress cuts an absolute address into
 * scheme and host, IsAllowedDestination applies the scheme rule, and IsLoopbackHost settles the
 * plain http case.
 */
#include "platform/http/Addresses.h"

#include "platform/engine/StringFormat.h"

#include <algorithm>

namespace Services::Http {

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    // Names only, never a range: 127.0.0.2 or a name that merely ends in
    // "localhost" is somebody else's as far as this rule goes.
    return host == "127.0.0.1" || host == "::1" || Engine::SameLetters(host, "localhost");
}

bool IsAllowedDestination(std::string_view scheme, std::string_view host) {
    if (host.empty()) {
        return false;
    }
    return Engine::SameLetters(scheme, "https") || (Engine::SameLetters(scheme, "http") && IsLoopbackHost(host));
}

bool IsAllowedAddress(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return false;
    }
    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
    if (authority.find('@') != std::string_view::npos) {
        return false;
    }
    // "[::1]:9000", "127.0.0.1:9000", "example.com".
    const std::size_t hostEnd =
        authority.starts_with('[') ? authority.find(']') + 1 : std::min(authority.find(':'), authority.size());
    // An opening bracket without its closing one makes find return npos, and npos + 1 is 0, so the
    // host comes out empty and is refused.
    return IsAllowedDestination(url.substr(0, schemeEnd), authority.substr(0, hostEnd));
}

} // namespace Services::Http
