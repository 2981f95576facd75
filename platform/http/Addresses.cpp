#include "platform/http/Addresses.h"

#include <algorithm>
#include <cctype>

namespace Services::Http {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    // Names only, never a range: 127.0.0.2 or a name that merely ends in
    // "localhost" is somebody else's as far as this rule goes.
    return host == "127.0.0.1" || host == "::1" || SameLetters(host, "localhost");
}

bool IsAllowedDestination(std::string_view scheme, std::string_view host) {
    if (host.empty()) {
        return false;
    }
    return SameLetters(scheme, "https") || (SameLetters(scheme, "http") && IsLoopbackHost(host));
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string EncodeFields(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return encoded;
}

Fields DecodeFields(std::string_view encoded) {
    Fields fields;
    while (!encoded.empty()) {
        const std::size_t end = std::min(encoded.find('&'), encoded.size());
        const std::string_view field = encoded.substr(0, end);
        if (!field.empty()) {
            const std::size_t equals = std::min(field.find('='), field.size());
            fields.emplace_back(PercentDecode(field.substr(0, equals)),
                                PercentDecode(equals < field.size() ? field.substr(equals + 1) : std::string_view()));
        }
        encoded.remove_prefix(std::min(end + 1, encoded.size()));
    }
    return fields;
}

} // namespace Services::Http
