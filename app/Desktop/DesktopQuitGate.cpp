#include "app/Desktop/DesktopQuitGate.h"

#include "app/Desktop/EndSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game {

UI::PlayGuard* DesktopQuitGate::Guard() {
    // The scene's guard goes with every scene load, and a new one comes.
    if (!guard_ || guard_->GetGameObject().IsDestroying()) {
        UI::PlayGuard* found = world_.FindComponent<UI::PlayGuard>();
        guard_ = found && !found->GetGameObject().IsDestroying() ? found : nullptr;
    }
    return guard_.Get();
}

bool DesktopQuitGate::KeysReachTheGame() {
    const UI::PlayGuard* guard = Guard();
    return !guard || !guard->Locked();
}

bool DesktopQuitGate::MayQuit(Way way) {
    UI::PlayGuard* guard = Guard();
    if (way == Way::CloseButton && guard && guard->Locked()) {
        guard->AskToQuit();
        return false;
    }
    return true;
}

bool DesktopQuitGate::WantsToQuit() {
    if (EndSignals::EndAsked()) {
        return true; // the owner's, whatever the lock says
    }
    const UI::PlayGuard* guard = Guard();
    return guard && guard->QuitConfirmed();
}

void DesktopQuitGate::Settle() {
    if (UI::PlayGuard* guard = Guard()) {
        guard->Settle();
    }
}

} // namespace Game
