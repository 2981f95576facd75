/*
 * Freezes the game through the time scale while the pop-up is active and restores the former scale
 * on closing. Init and Close mirror each other, with IsShown as the shared state.
 */
#include "ui/PopUps/QuitConfirmPopUp.h"

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "ui/RequiredParts.h"

#include <utility>

namespace Game::UI::PopUps {

QuitConfirmPopUp::QuitConfirmPopUp(Parts parts) : QuitConfirmPopUpParts(std::move(parts)) {
    CheckParts("QuitConfirmPopUp", {{"quitButton", bool(quitButton)}, {"keepPlayingButton", bool(keepPlayingButton)}});
}

bool QuitConfirmPopUp::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void QuitConfirmPopUp::Init() {
    if (!IsShown()) {
        // Saved only when going from hidden to shown: a repeated Init would store 0, and Close
        // would then leave the game frozen.
        timeScaleBefore = Time().TimeScale();
        Time().SetTimeScale(0.0f);
        GetGameObject().SetActive(true);
    }
    quitButton->onClick.AttachOnce<&QuitConfirmPopUp::Submit>(this);
    keepPlayingButton->onClick.AttachOnce<&QuitConfirmPopUp::Close>(this);
    if (timeout) {
        timeout->OnTimeUp.SubscribeOnce<&QuitConfirmPopUp::Close>(this);
        timeout->Begin();
    }
}

void QuitConfirmPopUp::Close() {
    if (!IsShown()) {
        return;
    }
    GetGameObject().SetActive(false);
    Time().SetTimeScale(timeScaleBefore);
    quitButton->onClick.Clear();
    keepPlayingButton->onClick.Clear();
    if (timeout) {
        timeout->End();
    }
}

void QuitConfirmPopUp::Submit() {
    // The pop-up stays shown and time stays at 0 while subscribers run.
    OnQuit.Raise();
}

} // namespace Game::UI::PopUps
