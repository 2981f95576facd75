/*
 * Turns text and bytes into forms that fit in an address or a form body, and back. EncodeFields
 * and DecodeFields handle whole field lists and pass each name and value through PercentEncode or
 * PercentDecode; FormPost wraps an encoded list in a request. The two base64url functions share
 * one alphabet table, and JwtClaimsText decodes through it.
 */
#include "platform/http/Encoding.h"

#include <algorithm>

namespace Services::Http {
namespace {

// Takes either case; -1 tells PercentDecode that the escape is malformed.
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

constexpr char kBase64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A character's index in the table is its 6-bit value. The search ends at 64 so that the string's
// closing zero byte does not count as a digit.
int Base64UrlValue(char c) {
    const char* found = std::find(kBase64Url, kBase64Url + 64, c);
    return found == kBase64Url + 64 ? -1 : static_cast<int>(found - kBase64Url);
}

} // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // char may be signed: without the cast a byte such as 0xC3 could give a negative index
        // below. It comes out as "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~') {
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
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // Both digits exist and are valid here: "%2F" gives 2 * 16 + 15 = 47, a slash. A
            // cut-off "%2" at the end is copied as it stands.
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

Request FormPost(std::string url, const Fields& fields, std::chrono::milliseconds timeout) {
    Request request;
    request.method = Method::Post;
    request.url = std::move(url);
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.body = EncodeFields(fields);
    request.timeout = timeout;
    return request;
}

Fields DecodeFields(std::string_view encoded) {
    Fields fields;
    while (!encoded.empty()) {
        const std::size_t end = std::min(encoded.find('&'), encoded.size());
        const std::string_view field = encoded.substr(0, end);
        if (!field.empty()) {
            // Only the first '=' splits: "a=b=c" gives "a" and "b=c". Without one the whole field
            // is the name and the value is empty.
            const std::size_t equals = std::min(field.find('='), field.size());
            fields.emplace_back(PercentDecode(field.substr(0, equals)),
                                PercentDecode(equals < field.size() ? field.substr(equals + 1) : std::string_view()));
        }
        // Skips the '&' as well; the last field has none, and min keeps the cut within the text.
        encoded.remove_prefix(std::min(end + 1, encoded.size()));
    }
    return fields;
}

std::string Base64UrlEncode(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kBase64Url[(buffer >> bits) & 0x3F];
        }
    }
    // The bits left over are filled up with zeros on the right: the single byte 0xFF gives '_' and
    // then 11 0000, which is 'w'.
    if (bits > 0) {
        text += kBase64Url[(buffer << (6 - bits)) & 0x3F];
    }
    return text;
}

std::vector<std::uint8_t> Base64UrlDecode(std::string_view text) {
    while (!text.empty() && text.back() == '=') {
        text.remove_suffix(1);
    }
    std::vector<std::uint8_t> bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int value = Base64UrlValue(c);
        if (value < 0) {
            // One foreign character discards what was decoded so far, so a caller cannot tell bad
            // text from empty text by the result.
            return {};
        }
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // Fewer than 8 bits left over are dropped: "_w" carries 12 bits, yields 0xFF and loses the
    // last 4.
    return bytes;
}

std::string JwtClaimsText(std::string_view token) {
    const std::size_t first = token.find('.');
    // A missing first dot is passed on as npos, since npos + 1 would wrap to 0 and search from the
    // start.
    const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Services::Http
