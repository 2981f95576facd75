/*
 * Activates the pop-up and then its Google button, whose taps end in an error line on the log.
 */
#include "ui/Scripts/UI/PopUps/SignInPopUp.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Game::Scripts::UI::PopUps {

void SignInPopUp::Init() {
    GetGameObject().SetActive(true);
    // Tested after the pop-up is made active, so an unset button still leaves it shown, with an
    // error logged.
    if (!googleSignIn) {
        Engine::Log::Error("SignInPopUp: the Google button is not authored");
        return;
    }
    googleSignIn->GetGameObject().SetActive(true);
    googleSignIn->onClick.AttachOnce<&SignInPopUp::OnGoogleSignInClick>(this);
}

void SignInPopUp::OnGoogleSignInClick() {
    Engine::Log::Error("SignInPopUp: Google sign-in is not implemented here");
}

void SignInPopUp::OnAppleSignInClick() {
    Engine::Log::Error("SignInPopUp: Apple sign-in is not implemented here");
}

} // namespace Game::Scripts::UI::PopUps
