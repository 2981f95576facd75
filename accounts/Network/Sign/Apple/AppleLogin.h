#pragma once

#include "platform/services/AppleSignIn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Scripts::Network::Sign::Apple {

/// A random text, or why none could be made.
struct RandomString {
    std::optional<std::string> value;
    std::string error;
};

/// `length` characters drawn from the platform's cryptographically secure
/// source, each one of these 64 (the upper-case letters lack W):
///
///     0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._
///
/// 16 bytes a round; a byte below 64 picks its character, the others are
/// dropped, so every character is equally likely. The raw nonce of a Sign
/// in with Apple request.
///
/// Fails with "Expected nonce to have positive length" for a length of 0
/// or less, and when the device has no secure source or it failed.
RandomString GenerateRandomString(int length);

/// The login request of both Apple sign-in flows: full name and e-mail
/// asked for, the nonce the SHA-256 of `rawNonce` in lower-case hex, no
/// state. Nothing without a crypto service (its error is on the log).
std::optional<Services::AppleLoginArgs> AppleLoginRequest(const std::string& rawNonce);

/// A client of the provided Sign in with Apple, where there is one and it
/// works on this platform; none otherwise.
std::unique_ptr<Services::AppleSignInClient> MakeAppleSignInClient();

/// An Apple ID credential, with the raw nonce of the request it answers.
using AppleIdCallback = std::function<void(const Services::AppleIdCredential& credential, const std::string& rawNonce)>;

/// The Apple ID login both sign-in flows begin with: a fresh raw nonce
/// (GenerateRandomString(32)), then, where there is a client, the login
/// request made from it. An Apple ID credential reaches `onCredential` with
/// that request's own nonce; any other kind of credential is dropped;
/// errors go to `onError`. A nonce that cannot be made is an error line and
/// no login.
void LoginWithAppleId(Services::AppleSignInClient* client, AppleIdCallback onCredential,
                      Services::AppleSignInClient::ErrorCallback onError);

/// The bytes as text, all of them (the tokens Apple gives are UTF-8).
std::string Utf8Text(const std::vector<std::uint8_t>& bytes);

} // namespace Game::Scripts::Network::Sign::Apple
