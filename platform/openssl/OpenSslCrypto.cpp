/*
 * Fills buffers with random bytes and hashes text with SHA-256 through OpenSSL, keeping no state
 * of its own.
 */
#include "platform/openssl/OpenSslCrypto.h"

#include <algorithm>
#include <limits>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Services::OpenSsl {

bool OpenSslCrypto::RandomBytes(std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        // RAND_bytes takes its length as an int, so a larger count is split over several calls.
        // When a later one fails, the front of the buffer is already filled: only the result
        // tells.
        const std::size_t chunk = std::min<std::size_t>(count, std::numeric_limits<int>::max());
        if (RAND_bytes(bytes, static_cast<int>(chunk)) != 1) {
            return false;
        }
        bytes += chunk;
        count -= chunk;
    }
    return true;
}

Crypto::Sha256Digest OpenSslCrypto::Sha256(std::string_view data) const {
    Sha256Digest digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

} // namespace Services::OpenSsl
