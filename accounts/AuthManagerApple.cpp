// The account manager's Sign in with Apple: the identity token and
// authorization code, with the raw nonce of their own request, sign in to
// the cloud as "apple.com"; success ends in the after-sign-in sequence.

#include "accounts/AuthManager.h"
#include "accounts/Network/Sign/Apple/AppleLogin.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"

using Game::Mechanics::DataStorage;
using Game::Scripts::Network::Sign::Apple::LoginWithAppleId;
using Game::Scripts::Network::Sign::Apple::Utf8Text;

void AuthManager::SignInWithApple() {
    // The client answers inside its Update, in this manager's per-frame
    // step, and dies with the manager: the callbacks may hold `this`.
    LoginWithAppleId(
        appleSignInClient.get(),
        [this](const Services::AppleIdCredential& credential, const std::string& rawNonce) {
            AppleLogin_Succeeded(credential, rawNonce);
        },
        [](const Services::AppleError&) {});
}

void AuthManager::AppleLogin_Succeeded(const Services::AppleIdCredential& credential, const std::string& rawNonce) {
    const std::string identityToken = Utf8Text(credential.identityToken);
    DataStorage::SetInt(IS_USER_LOGED_IN, 1);
    const std::string authorizationCode = Utf8Text(credential.authorizationCode);
    SignInWithAppleOnFirebase(identityToken, rawNonce, authorizationCode);
}

void AuthManager::SignInWithAppleOnFirebase(const std::string& appleIdToken, const std::string& rawNonce,
                                            const std::string& authorizationCode) {
    if (!auth) {
        return;
    }
    auth->SignInWithCredential(Services::AuthCredential::OAuth("apple.com", appleIdToken, rawNonce, authorizationCode))
        .ContinueWith(Engine::OnMainThread<&AuthManager::AppleCloudSignIn_Finished>(*this));
}

void AuthManager::AppleCloudSignIn_Finished(const CloudSignInTask& task) {
    if (!task.IsSucceeded()) {
        return;
    }
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("User signed in successfully");
    StartRoutine(AfterSignIn());
}

void AuthManager::SignOutFromApple() {
    DataStorage::DeleteKey(IS_USER_LOGED_IN);
    User = nullptr;
}

void AuthManager::SignInWithAppleSilently() {
    if (!appleSignInClient) {
        return;
    }
    appleSignInClient->QuickLogin(
        {}, [](const Services::AppleCredential&) {}, [](const Services::AppleError&) {});
}

void AuthManager::CheckAppleCredentialStatus() {
    const Services::CloudUserRef user = auth ? auth->CurrentUser() : nullptr;
    if (!user || !appleSignInClient) {
        return;
    }
    appleSignInClient->GetCredentialState(
        user->UserId, [](Services::AppleCredentialState) {},
        // Fixed log text: keep it letter for letter.
        [](const Services::AppleError&) { Engine::Log::Info("Checking credential status filed"); });
}
