/*
 * Tells whether the cat lock applies to a play or to the keys, and takes a quit from question to
 * settlement. AskToQuit sets quitConfirmed at once when there is no pop-up, otherwise when the
 * pop-up raises OnQuit; Settle ends a running play and declines the finish offer.
 */
#include "ui/PlayGuard.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "ui/CatLock.h"

namespace Game::UI {

// The caller's found serves as a cache: the world is searched only when it is empty or its object
// is being destroyed.
PlayGuard* PlayGuard::Current(const Engine::World& world, Engine::Ref<PlayGuard>& found) {
    if (!found || found->GetGameObject().IsDestroying()) {
        PlayGuard* guard = world.FindComponent<PlayGuard>();
        found = guard && !guard->GetGameObject().IsDestroying() ? guard : nullptr;
    }
    return found.Get();
}

bool PlayGuard::Locked() const {
    return levelManager && levelManager->IsLevelRunning() && CatLock::IsOn();
}

// Wider than Locked: with no level running, a visible finish screen still locks the keys while
// CatLock is on.
bool PlayGuard::KeysLocked() const {
    const auto shown = [](const auto& screen) { return screen && screen->GetGameObject().ActiveInHierarchy(); };
    return CatLock::IsOn() && (Locked() || shown(gameplay) || shown(finish));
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
        levelManager->UnPause();
        levelManager->EndLevel();
    }
    // Comes after EndLevel, so that an offer raised by ending the play is declined too.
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
