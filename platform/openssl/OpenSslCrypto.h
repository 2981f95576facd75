#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Services::OpenSsl {

/// A cryptographically secure random source and SHA-256, from OpenSSL.
class OpenSslCrypto {
public:
    /// Fills `bytes` from OpenSSL's seeded generator (RAND_bytes). The
    /// generator never fails once seeded, but if it ever does the bytes are
    /// unusable: that ends the program rather than hand out weak nonces.
    void FillRandom(std::span<std::uint8_t> bytes);

    std::array<std::uint8_t, 32> Sha256(std::string_view data);
};

} // namespace Services::OpenSsl
