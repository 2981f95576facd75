/*
 * Checks the OpenSSL crypto class in two ways. SHA-256 digests are turned into hex text and
 * compared with published vectors, while random bytes, which have no expected value, are judged by
 * statistics over 200 draws.
 */
#include "platform/openssl/OpenSslCrypto.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

std::string Hex(const Services::Crypto::Sha256Digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        // Two digits and the terminating null. The zero padding keeps a byte such as 0x0a as "0a",
        // so a digest of 32 bytes gives 64 characters.
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        text += pair;
    }
    return text;
}

TEST(OpenSslCryptoTest, Sha256MatchesTheStandardsVectors) {
    Services::OpenSsl::OpenSslCrypto crypto;
    EXPECT_EQ(Hex(crypto.Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(crypto.Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(crypto.Sha256(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(OpenSslCryptoTest, RandomBytesFillEveryByteAndNeverRepeat) {
    Services::OpenSsl::OpenSslCrypto crypto;
    std::set<std::string> seen;
    std::array<int, 256> counts{};
    for (int round = 0; round < 200; ++round) {
        std::array<std::uint8_t, 32> bytes{};
        ASSERT_TRUE(crypto.RandomBytes(bytes.data(), bytes.size()));
        seen.emplace(bytes.begin(), bytes.end());
        for (const std::uint8_t byte : bytes) {
            ++counts[byte];
        }
    }
    EXPECT_EQ(seen.size(), 200u);
    // 6400 bytes: every value turns up (a byte value missing has odds of
    // about 1e-9 per value), none dominates.
    for (const int count : counts) {
        // The mean is 6400 / 256 = 25 with a deviation of about 5, so 80 lies some eleven
        // deviations above it.
        EXPECT_GT(count, 0);
        EXPECT_LT(count, 80);
    }
    // Asking for no bytes succeeds, even with a null pointer.
    EXPECT_TRUE(crypto.RandomBytes(nullptr, 0));
}

} // namespace
