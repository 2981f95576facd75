#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopUps/PopUp.h"

namespace Game::Scripts::UI::PopUps {

/// A pop-up with a Google and an Apple button that do nothing yet: a tap
/// says so on the error log. No screen opens it.
class SignInPopUp final : public Game::UI::PopUps::PopUp {
public:
    // Authored.
    Engine::Ref<Engine::UI::Button> appleSignIn;
    Engine::Ref<Engine::UI::Button> googleSignIn;

    /// Shows the pop-up and its Google button, and attaches that button.
    void Init() override;

    // Not implemented: each writes an error line and changes nothing.
    void OnGoogleSignInClick();
    void OnAppleSignInClick();

protected:
    void Submit() override {}
};

} // namespace Game::Scripts::UI::PopUps
