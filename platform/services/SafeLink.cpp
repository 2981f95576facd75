/*
 * Decides from the text alone whether a link may be opened, with no name lookup. Length and
 * characters are checked first, then the scheme, and for http: the host too. The first check that
 * fails sets the reason; on success `why` is left as it was.
 */
#include "platform/services/SafeLink.h"

#include "platform/engine/StringFormat.h"

#include <algorithm>
#include <string>

namespace Services {
namespace {

constexpr std::size_t kLongestLink = 2048;

bool StartsWithLetters(std::string_view text, std::string_view prefix) {
    return Engine::SameLetters(text.substr(0, prefix.size()), prefix);
}

bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, end - start);
        // The order matters: std::stoi sees only one to three digits, so it can neither throw nor
        // overflow.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        // Past the last part this is size + 1, which ends the loop; after a trailing dot it equals
        // the size, so an empty part is refused.
        start = end + 1;
    }
    return parts == 4;
}

/// The host of an http: link's authority is this machine.
bool IsLoopback(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) {
        return false; // "http://127.0.0.1@elsewhere" goes elsewhere
    }
    std::string_view host = authority;
    // Comes before the cut at ':', since this address holds colons itself.
    if (StartsWithLetters(host, "[::1]")) {
        return host.size() == 5 || host[5] == ':';
    }
    host = host.substr(0, host.find(':'));
    return Engine::SameLetters(host, "localhost") || IsLoopbackIpv4(host);
}

} // namespace

bool IsSafeLink(std::string_view url, std::string& why) {
    if (url.size() > kLongestLink) {
        why = "longer than 2048 characters";
        return false;
    }
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Where char is signed, bytes of UTF-8 text would be negative and pass for control
            // characters.
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7F;
        })) {
        why = "it holds spaces or control characters";
        return false;
    }
    // The scheme alone, eight characters, is not enough.
    if (StartsWithLetters(url, "https://") && url.size() > 8) {
        return true;
    }
    if (StartsWithLetters(url, "http://")) {
        const std::string_view rest = url.substr(7);
        if (IsLoopback(rest.substr(0, rest.find_first_of("/?#")))) {
            return true;
        }
        why = "an http: link that leaves this machine (only https: is opened)";
        return false;
    }
    why = "not an https: link";
    return false;
}

} // namespace Services
