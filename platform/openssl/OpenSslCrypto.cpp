#include "platform/openssl/OpenSslCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <limits>

namespace Services::OpenSsl {

void OpenSslCrypto::FillRandom(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max());
        if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
            std::abort();
        }
        bytes = bytes.subspan(chunk);
    }
}

std::array<std::uint8_t, 32> OpenSslCrypto::Sha256(std::string_view data) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

} // namespace Services::OpenSsl
