/*
 * Ties each Apple login to a fresh random nonce. LoginWithAppleId generates the raw nonce, sends
 * Apple only its SHA-256 hash, and hands the raw text back with the credential, so that the cloud
 * can hash it again and compare it with the one in the identity token. The client comes from
 * MakeAppleSignInClient, and its owner must keep calling Update for answers to arrive.
 */
#include "accounts/Network/Sign/Apple/AppleLogin.h"

#include "platform/engine/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/ProvidedClient.h"

#include <array>
#include <string_view>
#include <variant>

namespace Game::Scripts::Network::Sign::Apple {
namespace {

// The capital W is absent, which keeps the count at 64; adding it would fail the check below.
constexpr std::string_view kCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kCharset.size() == 64, "a byte below 64 picks a character: 256 is four times 64, so none is favoured");
constexpr std::size_t kBytesPerRound = 16;

// High half first, as hex is read: byte 0xA7 gives "a7". The 32 bytes of a SHA-256 digest become
// 64 characters.
std::string LowerHex(const Services::Crypto::Sha256Digest& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

} // namespace

// Fills the text in rounds of 16 random bytes. About a quarter of the byte values are usable, so a
// round adds four characters on average and a length of 32 takes about eight rounds. If the source
// fails midway, the partial text is discarded and only the error is returned.
RandomString GenerateRandomString(int length) {
    if (length <= 0) {
        return {std::nullopt, "Expected nonce to have positive length"};
    }
    auto* crypto = Services::ProvidedClient<Services::Crypto>("Crypto");
    if (!crypto) {
        return {std::nullopt, "Unable to generate nonce: no secure random source"};
    }
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    std::array<std::uint8_t, kBytesPerRound> bytes{};
    while (result.size() < static_cast<std::size_t>(length)) {
        if (!crypto->RandomBytes(bytes.data(), bytes.size())) {
            return {std::nullopt, "Unable to generate nonce: the secure random source failed"};
        }
        for (const std::uint8_t byte : bytes) {
            // Byte 10 gives 'A', while byte 200 is dropped. The length is tested again for each
            // byte because one round can yield more characters than are still needed.
            if (result.size() < static_cast<std::size_t>(length) && byte < kCharset.size()) {
                result += kCharset[byte];
            }
        }
    }
    return {std::move(result), {}};
}

// Returns null where Apple sign-in is not provided or not supported, so callers must test the
// client before use.
std::unique_ptr<Services::AppleSignInClient> MakeAppleSignInClient() {
    auto* apple = Services::ProvidedClient<Services::AppleSignIn>("Sign in with Apple");
    if (!apple || !apple->IsCurrentPlatformSupported()) {
        return nullptr;
    }
    return apple->CreateClient();
}

std::optional<Services::AppleLoginArgs> AppleLoginRequest(const std::string& rawNonce) {
    const auto* crypto = Services::ProvidedClient<Services::Crypto>("Crypto");
    if (!crypto) {
        return std::nullopt;
    }
    return Services::AppleLoginArgs{Services::AppleLoginOptions::IncludeFullName |
                                        Services::AppleLoginOptions::IncludeEmail,
                                    LowerHex(crypto->Sha256(rawNonce)), std::nullopt};
}

// When the nonce, the client or the request is lacking, it returns without calling either
// callback.
void LoginWithAppleId(Services::AppleSignInClient* client, AppleIdCallback onCredential,
                      Services::AppleSignInClient::ErrorCallback onError) {
    const RandomString rawNonce = GenerateRandomString(32);
    if (!rawNonce.value) {
        Engine::Log::Error(rawNonce.error);
        return;
    }
    if (!client) {
        return;
    }
    const auto request = AppleLoginRequest(*rawNonce.value);
    if (!request) {
        return;
    }
    // The nonce is copied into the callback because the answer comes after this function has
    // returned, and each request must get its own nonce back. A credential of another kind calls
    // neither callback.
    client->LoginWithAppleId(
        *request,
        [onCredential = std::move(onCredential), nonce = *rawNonce.value](const Services::AppleCredential& credential) {
            if (const auto* appleId = std::get_if<Services::AppleIdCredential>(&credential)) {
                onCredential(*appleId, nonce);
            }
        },
        std::move(onError));
}

// Copies the bytes unchanged without checking that they are valid UTF-8; no bytes give an empty
// string.
std::string Utf8Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Game::Scripts::Network::Sign::Apple
