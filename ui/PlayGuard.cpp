/*
 * Holds the quit decision as a flag: AskToQuit starts listening to the confirmation, its event
 * sets the flag, and the owner reads it through QuitConfirmed.
 */
#include "ui/PlayGuard.h"

#include "platform/engine/Log.h"
#include "ui/CatLock.h"

namespace Game::UI {

bool PlayGuard::Locked() const {
    return levelManager && levelManager->IsLevelRunning() && CatLock::IsOn();
}

void PlayGuard::AskToQuit() {
    if (!confirmation) {
        quitConfirmed = true; // nobody to ask
        return;
    }
    confirmation->OnQuit.SubscribeOnce<&PlayGuard::Confirmation_OnQuit>(this);
    confirmation->Init();
}

void PlayGuard::Confirmation_OnQuit() {
    Engine::Log::Info("The quit was confirmed");
    quitConfirmed = true;
}

void PlayGuard::Settle() {
    if (confirmation) {
        confirmation->Close();
    }
    if (levelManager && levelManager->IsLevelRunning()) {
        Engine::Log::Info("The game ends during a play: its points are credited");
        // The pause is lifted before the play is ended, so EndLevel is not called on a paused
        // play.
        levelManager->UnPause();
        levelManager->EndLevel();
    }
    // Done even when no play was running, since an offer may still be waiting from an earlier one.
    if (finish) {
        finish->DeclineOffer();
    }
}

void PlayGuard::OnDestroyed() {
    if (confirmation) {
        confirmation->OnQuit.Unsubscribe<&PlayGuard::Confirmation_OnQuit>(this);
    }
}

} // namespace Game::UI
