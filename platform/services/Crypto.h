#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Services {

/// The platform's cryptography: a cryptographically secure random source
/// and SHA-256. Any thread.
class Crypto {
public:
    using Sha256Digest = std::array<std::uint8_t, 32>;

    virtual ~Crypto() = default;

    /// Fills `count` bytes at `bytes` from the system's cryptographically
    /// secure source. False when the source failed: the bytes must then not
    /// be used.
    [[nodiscard]] virtual bool RandomBytes(std::uint8_t* bytes, std::size_t count) = 0;
    /// The SHA-256 digest of `data`.
    virtual Sha256Digest Sha256(std::string_view data) const = 0;
};

} // namespace Services
