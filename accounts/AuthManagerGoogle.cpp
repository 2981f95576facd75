// The account manager's Google sign-in: Google Sign-In gives an ID token,
// which signs in to the cloud; success ends in the after-sign-in sequence.

#include "accounts/AuthManager.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/engine/PrintableText.h"

#include <string>

using Game::Accounts::GoogleSignInKind;
using Game::Accounts::ProvidedGoogleSignIn;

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

// The free function of the same name is called with its full qualification below, since the bare
// name would find this member. When that call gives nothing, no continuation is attached, so
// neither the flag nor the screens change. The interactive, silent and games entries all pass
// through here and share the one _configuration built in OnFirstFrame.
void AuthManager::StartGoogleSignIn(GoogleSignInKind kind) {
    if (!_configuration) {
        return; // before the first frame
    }
    if (const auto signIn = Game::Accounts::StartGoogleSignIn(_configuration, kind)) {
        signIn->ContinueWith(Engine::OnMainThread<&AuthManager::OnAuthenticationFinished>(*this));
    }
}

void AuthManager::OnAuthenticationFinished(const Services::GoogleSignInTask& task) {
    if (task.IsFaulted()) {
        Services::GoogleSignInService* google = ProvidedGoogleSignIn();
        const std::string instance =
            google && google->HasDefaultInstance() ? google->DefaultInstance().Description() : std::string();
        // Fixed log text: keep it letter for letter.
        Engine::Log::Error(
            std::string("[AuthManager], [OnAuthenticationFinished] :") +
            "\nStatus: " + Services::ToString(task.Status()) + ", " + "\nGoogleSignIn.DefaultInstance : " + instance +
            ", " + "\nFirebaseAuth : " + (auth ? "FirebaseAuth" : "") +
            "\nGoogleSignIn.Configuration : " + Services::ToString(google ? google->Configuration() : nullptr) +
            "\nException: " + Engine::InlineText(task.GetFault().text) + " ");
        return;
    }
    if (task.IsCanceled()) {
        return;
    }
    const Services::GoogleSignInUser& user = task.Result();
    Game::Mechanics::DataStorage::SetInt(IS_USER_LOGED_IN, 1);
    // Fixed log text: keep it letter for letter. The player's name and
    // e-mail never go to the log, the Google account's id in their place.
    Engine::Log::Info("Welcome: " + Engine::InlineText(user.UserId) + "!");
    SignInWithGoogleOnFirebase(user.IdToken);
}

// auth stays null until the dependency check finds the cloud available. Until then the token is
// dropped and AfterSignIn does not run.
void AuthManager::SignInWithGoogleOnFirebase(const std::string& idToken) {
    if (!auth) {
        return;
    }
    // The answer is brought to the main thread because AfterSignIn updates User and opens a
    // screen.
    auth->SignInWithCredential(Services::AuthCredential::Google(idToken))
        .ContinueWith(Engine::OnMainThread<&AuthManager::GoogleCloudSignIn_Finished>(*this));
}

void AuthManager::GoogleCloudSignIn_Finished(const CloudSignInTask& task) {
    if (task.IsFaulted()) {
        const auto& error = task.GetFault().inner;
        if (error && error->code != Services::AuthErrorCode::None) {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info("\n[AuthManager], [SignInWithGoogleOnFirebase] : Error code = " +
                              std::to_string(static_cast<int>(error->code)) +
                              " Message = " + Engine::InlineText(error->message));
        }
        return;
    }
    StartRoutine(AfterSignIn());
}

void AuthManager::SignOutFromGoogle() {
    OnSignOut();
}

void AuthManager::OnSignOut() {
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->SignOut();
    }
    // Signed out of Google, the player is signed out of the game: the
    // screen offers the sign-in again, and the cloud session, kept token
    // and all, ends. The coins here stay.
    Game::Mechanics::DataStorage::SetInt(IS_USER_LOGED_IN, 0);
    EndCloudSession();
}

void AuthManager::OnDisconnect() {
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->Disconnect();
    }
}
