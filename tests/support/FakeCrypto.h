#pragma once

#include "platform/services/Crypto.h"

#include <cstdint>
#include <deque>
#include <string_view>

namespace Testing {

/// Random bytes the test chooses, and a stand-in digest. The digest is not
/// SHA-256 (the real one is the crypto backend's to test): it only tells
/// inputs apart, as a digest does, and is the same for the same input.
class FakeCrypto final : public Services::Crypto {
public:
    /// Handed out first, in order; after them the bytes count 0, 1, 2, ...
    std::deque<std::uint8_t> scriptedBytes;
    bool failRandom = false;
    int bytesDrawn = 0;

    bool RandomBytes(std::uint8_t* bytes, std::size_t count) override {
        if (failRandom) {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!scriptedBytes.empty()) {
                bytes[i] = scriptedBytes.front();
                scriptedBytes.pop_front();
            } else {
                bytes[i] = static_cast<std::uint8_t>(counter_++);
            }
            ++bytesDrawn;
        }
        return true;
    }

    Sha256Digest Sha256(std::string_view data) const override {
        Sha256Digest digest{};
        std::uint64_t state = 1469598103934665603ull; // FNV-1a, spread over 32 bytes
        for (std::size_t round = 0; round < digest.size(); ++round) {
            for (const char c : data) {
                state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
            state = (state ^ round) * 1099511628211ull;
            digest[round] = static_cast<std::uint8_t>(state >> 56);
        }
        return digest;
    }

private:
    unsigned counter_ = 0;
};

} // namespace Testing
