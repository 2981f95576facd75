/*
 * Reports the answer to a pause through OnUnpause and OnQuit and leaves acting on it, closing
 * included, to the listener. Init shows the pop-up, attaches the buttons and starts the optional
 * timeout; Close undoes this.
 */
#include "ui/PopUps/PausePopUp.h"

#include "platform/engine/GameObject.h"
#include "ui/RequiredParts.h"

#include <utility>

namespace Game::UI::PopUps {

PausePopUp::PausePopUp(Parts parts) : PausePopUpParts(std::move(parts)) {
    CheckParts("PausePopUp", {{"unpauseButton", bool(unpauseButton)}, {"quitButton", bool(quitButton)}});
}

void PausePopUp::Init() {
    GetGameObject().SetActive(true);
    // Once: showing it twice without a close still makes one tap act once.
    unpauseButton->onClick.AttachOnce<&PausePopUp::OnUnpauseClick>(this);
    quitButton->onClick.AttachOnce<&PausePopUp::OnQuitClick>(this);
    if (timeout) {
        // Running out of time takes the same path as a tap on resume, so listeners need not tell
        // them apart.
        timeout->OnTimeUp.SubscribeOnce<&PausePopUp::OnUnpauseClick>(this);
        timeout->Begin();
    }
}

void PausePopUp::Close() {
    GetGameObject().SetActive(false);
    unpauseButton->onClick.Clear();
    quitButton->onClick.Clear();
    if (timeout) {
        timeout->End();
    }
}

void PausePopUp::OnUnpauseClick() {
    OnUnpause.Raise();
}
void PausePopUp::OnQuitClick() {
    OnQuit.Raise();
}

} // namespace Game::UI::PopUps
