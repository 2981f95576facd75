#include "accounts/Network/Sign/Apple/AppleManager.h"

#include "accounts/AuthManager.h"
#include "accounts/Network/Sign/Apple/AppleLogin.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/PrintableText.h"
#include "platform/services/CloudAuth.h"

namespace Game::Scripts::Network::Sign::Apple {

void AppleManager::OnFirstFrame() {
    appleSignInClient = MakeAppleSignInClient();
    SetAnimated(appleSignInClient != nullptr); // nothing to poll without one
}

void AppleManager::OnFrame() {
    if (appleSignInClient) {
        appleSignInClient->Update();
    }
}

void AppleManager::SignInWithApple() {
    // Answered inside this component's per-frame step by a client that dies
    // with it: the callbacks may hold `this`.
    LoginWithAppleId(
        appleSignInClient.get(),
        [this](const Services::AppleIdCredential& credential, const std::string& rawNonce) {
            AppleLogin_Succeeded(credential, rawNonce);
        },
        [](const Services::AppleError& error) {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info(std::string("Auth error: ") + Services::ToString(error.code));
        });
}

void AppleManager::AppleLogin_Succeeded(const Services::AppleIdCredential& credential, const std::string& rawNonce) {
    Game::Mechanics::DataStorage::SetString(AppleUserIdKey(), credential.user);
    // Fixed log text: keep it letter for letter. The player's e-mail and
    // name never go to the log.
    Engine::Log::Info("User id: " + Engine::InlineText(credential.user));
    SignInWithAppleOnFirebase(Utf8Text(credential.identityToken), rawNonce, Utf8Text(credential.authorizationCode));
}

void AppleManager::SignInWithAppleOnFirebase(const std::string& appleIdToken, const std::string& rawNonce,
                                             const std::string& authorizationCode) {
    // The account manager's service instance: empty while the cloud is not
    // available, and then there is nothing to sign in to.
    AuthManager* accounts = AuthManager::Instance();
    Services::CloudAuth* auth = accounts ? accounts->Auth() : nullptr;
    if (!auth) {
        return;
    }
    using CloudSignInTask = Services::Task<Services::CloudUserRef, Services::AuthError>;
    // It only logs, which any thread may do: a plain continuation.
    auth->SignInWithCredential(Services::AuthCredential::OAuth("apple.com", appleIdToken, rawNonce, authorizationCode))
        .ContinueWith([](const CloudSignInTask& task) {
            if (task.IsCanceled()) {
                // Fixed log text: keep it letter for letter.
                Engine::Log::Error("SignInWithCredentialAsync was canceled.");
            } else if (task.IsFaulted()) {
                // Fixed log text: keep it letter for letter.
                Engine::Log::Error("SignInWithCredentialAsync encountered an error: " +
                                   Engine::InlineText(task.GetFault().text));
            } else {
                // Fixed log text: keep it letter for letter.
                Engine::Log::Info("User signed in successfully");
            }
        });
}

} // namespace Game::Scripts::Network::Sign::Apple
