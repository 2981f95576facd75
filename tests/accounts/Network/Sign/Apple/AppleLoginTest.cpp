/*
 * Checks how the nonce for an Apple login is built from random bytes, and how the login request
 * carries the nonce's digest. The fixture provides a fake crypto service through which tests
 * script the bytes, count those drawn or make the source fail. The last test stands outside the
 * fixture to cover a device without such a service.
 */
#include "accounts/Network/Sign/Apple/AppleLogin.h"

#include "platform/engine/Log.h"
#include "platform/services/Platform.h"
#include "tests/support/FakeCrypto.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace {

using Game::Scripts::Network::Sign::Apple::AppleLoginRequest;
using Game::Scripts::Network::Sign::Apple::GenerateRandomString;

// Position is meaning here: a byte below 64 is the index of its character. Digits take 0 to 9,
// capitals without W 10 to 34, small letters 35 to 60, and the three signs 61 to 63.
constexpr std::string_view kCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

class AppleNonceTest : public ::testing::Test {
protected:
    Testing::FakeCrypto crypto;
    // Declared after crypto, which it refers to, so it is destroyed first.
    Services::ProvidedService<Services::Crypto> provided{crypto};
};

TEST_F(AppleNonceTest, EveryByteBelow64PicksItsCharacterInOrderAndTheRestAreDropped) {
    // One round of 16 bytes: 64 and above are dropped, so these give "0AZ_".
    crypto.scriptedBytes = {0, 200, 10, 64, 34, 255, 63, 128, 70, 80, 90, 100, 110, 120, 130, 140};
    // Bytes 0, 10, 34 and 63 give '0', 'A', 'Z' and '_'. They all lie within the first seven
    // bytes, yet the full round of 16 counts as drawn.
    const auto nonce = GenerateRandomString(4);
    ASSERT_TRUE(nonce.value) << nonce.error;
    EXPECT_EQ(*nonce.value, "0AZ_");
    EXPECT_EQ(crypto.bytesDrawn, 16);
}

TEST_F(AppleNonceTest, DrawsRoundsOfSixteenBytesUntilTheLengthIsReached) {
    crypto.scriptedBytes.assign(16, 255); // a round that gives nothing
    const auto nonce = GenerateRandomString(32);
    ASSERT_TRUE(nonce.value);
    EXPECT_EQ(nonce.value->size(), 32u);
    // Bytes are drawn in whole rounds. The first 16 are wasted, and 32 characters need at least 32
    // more, whatever the fake returns after its script.
    EXPECT_EQ(crypto.bytesDrawn % 16, 0);
    EXPECT_GT(crypto.bytesDrawn, 16);
    for (const char c : *nonce.value) {
        EXPECT_NE(kCharset.find(c), std::string_view::npos) << c;
    }
}

TEST_F(AppleNonceTest, EveryCharacterOfTheSetCanComeAndWNever) {
    for (int value = 0; value < 256; ++value) {
        crypto.scriptedBytes.push_back(static_cast<std::uint8_t>(value));
    }
    // The values 0 to 63 come first, so the first four rounds spell the whole set in order.
    const auto nonce = GenerateRandomString(64);
    ASSERT_TRUE(nonce.value);
    EXPECT_EQ(*nonce.value, kCharset);
    EXPECT_EQ(std::set<char>(nonce.value->begin(), nonce.value->end()).size(), 64u);
    EXPECT_EQ(nonce.value->find('W'), std::string::npos);
}

TEST_F(AppleNonceTest, ALengthOfZeroOrLessFails) {
    EXPECT_EQ(GenerateRandomString(1).value->size(), 1u);
    for (const int length : {0, -5}) {
        const auto nonce = GenerateRandomString(length);
        EXPECT_FALSE(nonce.value);
        EXPECT_EQ(nonce.error, "Expected nonce to have positive length");
    }
}

TEST_F(AppleNonceTest, AFailingRandomSourceGivesNoNonce) {
    crypto.failRandom = true;
    const auto nonce = GenerateRandomString(32);
    EXPECT_FALSE(nonce.value);
    EXPECT_FALSE(nonce.error.empty());
}

TEST_F(AppleNonceTest, TheLoginRequestCarriesTheDigestOfTheRawNonceInLowerCaseHex) {
    const auto request = AppleLoginRequest("raw nonce");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->options,
              Services::AppleLoginOptions::IncludeFullName | Services::AppleLoginOptions::IncludeEmail);
    // Pins the combined number too, so a renumbering of the flags that changes it fails here.
    EXPECT_EQ(static_cast<int>(request->options), 3);
    EXPECT_FALSE(request->state);
    ASSERT_TRUE(request->nonce);
    std::string expected;
    for (const std::uint8_t byte : crypto.Sha256("raw nonce")) {
        constexpr std::string_view kHex = "0123456789abcdef";
        // The high half of the byte comes first: 0xAB gives "ab", and a digest of 32 bytes gives
        // 64 characters.
        expected += kHex[byte >> 4];
        expected += kHex[byte & 15];
    }
    EXPECT_EQ(*request->nonce, expected);
    EXPECT_EQ(request->nonce->size(), 64u);
}

TEST(AppleNonceWithoutCryptoTest, FailsWhenTheDeviceHasNoCryptography) {
    const Engine::LogCapture log;
    EXPECT_FALSE(GenerateRandomString(32).value);
    EXPECT_FALSE(AppleLoginRequest("raw"));
}

} // namespace
