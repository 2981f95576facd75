#pragma once

#include "platform/engine/Component.h"
#include "platform/services/AppleSignIn.h"

#include <memory>
#include <string>

namespace Game::Scripts::Network::Sign::Apple {

/// A Sign in with Apple that logs each part of the credential it gets (never
/// the tokens) and signs in to the cloud with it, changing nothing else (no
/// flag, no download, no screen). Reached only through authored bindings.
class AppleManager final : public Engine::Component {
public:
    /// The preferences key under which the Apple user id is kept.
    const std::string& AppleUserIdKey() const { return appleUserIdKey_; }

    void SignInWithApple();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AppleLogin_Succeeded(const Services::AppleIdCredential& credential, const std::string& rawNonce);
    void SignInWithAppleOnFirebase(const std::string& appleIdToken, const std::string& rawNonce,
                                   const std::string& authorizationCode);

    std::unique_ptr<Services::AppleSignInClient> appleSignInClient;
    // Not the signed-in flag's key: the two hold values of different kinds.
    std::string appleUserIdKey_ = "AppleManagerUserId";
};

} // namespace Game::Scripts::Network::Sign::Apple
