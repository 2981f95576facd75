#include "accounts/GoogleSignIn.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadCallback.h"
#include "platform/engine/PrintableText.h"
#include "platform/services/ProvidedClient.h"

#include <string>

using Game::Accounts::GoogleSignInKind;

// Each enabling replaces the record and repeats the check. An _auth found earlier is kept
// meanwhile, and also if the new check fails.
void GoogleSignIn::OnEnabled() {
    _configuration = Game::Accounts::MakeGoogleSignInConfiguration(webClientId);
    CheckFirebaseDependencies();
}

void GoogleSignIn::CheckFirebaseDependencies() {
    if (auto* backend = Services::ProvidedClient<Services::CloudBackend>("The cloud")) {
        backend->CheckDependencies().ContinueWith(Engine::OnMainThread<&GoogleSignIn::DependencyCheck_Finished>(*this));
    }
}

// A check that failed or was canceled ends without a log line; one that finished with another
// status than Available is logged. Both leave _auth as it was.
void GoogleSignIn::DependencyCheck_Finished(const Services::Task<Services::DependencyStatus>& check) {
    if (!check.IsSucceeded()) {
        return;
    }
    if (check.Result() != Services::DependencyStatus::Available) {
        // Fixed log text: keep it letter for letter.
        Engine::Log::Info(std::string("Could not resolve all Firebase dependencies: ") +
                          Services::ToString(check.Result()));
        return;
    }
    _auth = Services::ProvidedClient<Services::CloudAuth>("The cloud's authentication");
}

void GoogleSignIn::SignInWithGoogle() {
    OnSignIn();
}

void GoogleSignIn::OnSignIn() {
    StartSignIn(GoogleSignInKind::Interactive, "Calling SignIn");
}

void GoogleSignIn::OnSignInSilently() {
    StartSignIn(GoogleSignInKind::Silent, "Calling SignIn Silently");
}

void GoogleSignIn::OnGamesSignIn() {
    StartSignIn(GoogleSignInKind::Games, "Calling Games SignIn");
}

// `information` is kept as a bare pointer, so it must stay valid until the call returns; the
// callers pass string literals.
void GoogleSignIn::StartSignIn(GoogleSignInKind kind, const char* information) {
    if (!_configuration) {
        return; // not enabled yet
    }
    // The progress line is added inside this call, after the configuration is accepted, so a
    // refused sign-in adds no line. The lambda is not kept afterwards, which is why it may hold
    // `this`.
    if (const auto signIn = Game::Accounts::StartGoogleSignIn(_configuration, kind,
                                                              [this, information] { AddToInformation(information); })) {
        signIn->ContinueWith(Engine::OnMainThread<&GoogleSignIn::OnAuthenticationFinished>(*this));
    }
}

void GoogleSignIn::SignOutFromGoogle() {
    OnSignOut();
}

void GoogleSignIn::OnSignOut() {
    AddToInformation("Calling SignOut");
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->SignOut();
    }
}

void GoogleSignIn::OnDisconnect() {
    AddToInformation("Calling Disconnect");
    if (Services::GoogleSignInInstance* google = Game::Accounts::GoogleSignInInstanceFor(_configuration)) {
        google->Disconnect();
    }
}

void GoogleSignIn::OnAuthenticationFinished(const Services::GoogleSignInTask& task) {
    if (task.IsFaulted()) {
        if (const auto& error = task.GetFault().inner) {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info(std::string("Got Error: ") + Services::ToString(error->Status) + " " +
                              Engine::InlineText(error->Message));
        } else {
            // Fixed log text: keep it letter for letter.
            Engine::Log::Info("Got Unexpected Exception?!?" + Engine::InlineText(task.GetFault().text));
        }
        return;
    }
    if (task.IsCanceled()) {
        // Fixed log text: keep it letter for letter.
        Engine::Log::Info("Canceled");
        return;
    }
    const Services::GoogleSignInUser& user = task.Result();
    // Fixed log text: keep it letter for letter. The information goes to
    // the log: the Google account's id stands for the player's name and
    // e-mail, which never go there.
    AddToInformation("Welcome: " + Engine::InlineText(user.UserId) + "!");
    SignInWithGoogleOnFirebase(user.IdToken);
    if (infoText) {
        Engine::Log::Info(infoText->text);
    }
}

void GoogleSignIn::SignInWithGoogleOnFirebase(const std::string& idToken) {
    if (!_auth) {
        return;
    }
    // It only logs, which any thread may do: a plain continuation.
    _auth->SignInWithCredential(Services::AuthCredential::Google(idToken))
        .ContinueWith([](const CloudSignInTask& task) {
            if (task.IsFaulted()) {
                const auto& error = task.GetFault().inner;
                if (error && error->code != Services::AuthErrorCode::None) {
                    // Fixed log text: keep it letter for letter.
                    Engine::Log::Info("\nError code = " + std::to_string(static_cast<int>(error->code)) +
                                      " Message = " + Engine::InlineText(error->message));
                }
            } else if (task.IsSucceeded()) {
                // Fixed log texts: keep them letter for letter.
                Engine::Log::Info("Sign In Successful.");
                Engine::Log::Info("Furebase userId: " + Engine::InlineText(ToString(task.Result())));
            }
        });
}

// The line break goes in front, and nothing here clears the text, so it grows with each step.
void GoogleSignIn::AddToInformation(const std::string& str) {
    if (infoText) {
        infoText->text += "\n" + str;
    }
}
