// The account manager's Google sign-in: Google Sign-In gives an ID token,
// which signs in to the cloud; success ends in the after-sign-in sequence.

#include "accounts/AuthManager.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/services/ProvidedClient.h"

#include <string>

using Game::Accounts::GoogleSignInKind;

namespace {

Services::GoogleSignInService* GoogleService() {
    return Services::ProvidedClient<Services::GoogleSignInService>("Google Sign-In");
}

} // namespace

void AuthManager::SignInWithGoogle() {
    OnSignIn();
}

void AuthManager::OnSignIn() {
    StartGoogleSignIn(GoogleSignInKind::Interactive);
}

void AuthManager::OnSignInSilently() {
    StartGoogleSignIn(GoogleSignInKind::Silent);
}

void AuthManager::OnGamesSignIn() {
    StartGoogleSignIn(GoogleSignInKind::Games);
}

void AuthManager::StartGoogleSignIn(GoogleSignInKind kind) {
    Services::GoogleSignInService* google = GoogleService();
    if (!google || !_configuration) {
        return;
    }
    if (const auto refused = Game::Accounts::ConfigureGoogleSignIn(*google, _configuration, kind)) {
        Engine::Log::Error(std::string("Google Sign-In refused the configuration: ") + refused->Message);
        return;
    }
    Game::Accounts::SignInToGoogle(*google, kind)
        .ContinueWith(Engine::OnMainThread<&AuthManager::OnAuthenticationFinished>(*this));
}

void AuthManager::OnAuthenticationFinished(const Services::GoogleSignInTask& task) {
    if (task.IsFaulted()) {
        Services::GoogleSignInService* google = GoogleService();
        const std::string instance =
            google && google->HasDefaultInstance() ? google->DefaultInstance().Description() : std::string();
        Engine::Log::Error(
            std::string("[AuthManager], [OnAuthenticationFinished] :") +
            "\nStatus: " + Services::ToString(task.Status()) + ", " + "\nGoogleSignIn.DefaultInstance : " + instance +
            ", " + "\nFirebaseAuth : " + (auth ? "FirebaseAuth" : "") +
            "\nGoogleSignIn.Configuration : " + Services::ToString(google ? google->Configuration() : nullptr) +
            "\nException: " + task.GetFault().text + " ");
        return;
    }
    if (task.IsCanceled()) {
        return;
    }
    const Services::GoogleSignInUser& user = task.Result();
    Game::Mechanics::DataStorage::SetInt(IS_USER_LOGED_IN, 1);
    Engine::Log::Info("Welcome: " + user.DisplayName + "!");
    Engine::Log::Info("Email = " + user.Email);
    SignInWithGoogleOnFirebase(user.IdToken);
}

void AuthManager::SignInWithGoogleOnFirebase(const std::string& idToken) {
    if (!auth) {
        return;
    }
    auth->SignInWithCredential(Services::AuthCredential::Google(idToken))
        .ContinueWith(Engine::OnMainThread<&AuthManager::GoogleCloudSignIn_Finished>(*this));
}

void AuthManager::GoogleCloudSignIn_Finished(const CloudSignInTask& task) {
    if (task.IsFaulted()) {
        const auto& error = task.GetFault().inner;
        if (error && error->code != Services::AuthErrorCode::None) {
            Engine::Log::Info("\n[AuthManager], [SignInWithGoogleOnFirebase] : Error code = " +
                              std::to_string(static_cast<int>(error->code)) + " Message = " + error->message);
        }
        return;
    }
    StartRoutine(AfterSignIn());
}

void AuthManager::SignOutFromGoogle() {
    OnSignOut();
}

void AuthManager::OnSignOut() {
    if (Services::GoogleSignInService* google = GoogleService()) {
        google->DefaultInstance().SignOut();
    }
}

void AuthManager::OnDisconnect() {
    if (Services::GoogleSignInService* google = GoogleService()) {
        google->DefaultInstance().Disconnect();
    }
}
