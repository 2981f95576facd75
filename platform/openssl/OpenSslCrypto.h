#pragma once

#include "platform/services/Crypto.h"

namespace Services::OpenSsl {

/// The desktop's cryptography: OpenSSL's seeded generator (RAND_bytes)
/// and its SHA-256.
class OpenSslCrypto final : public Crypto {
public:
    [[nodiscard]] bool RandomBytes(std::uint8_t* bytes, std::size_t count) override;
    Sha256Digest Sha256(std::string_view data) const override;
};

} // namespace Services::OpenSsl
