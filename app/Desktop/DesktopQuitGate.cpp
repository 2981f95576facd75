/*
 * Answers the application's questions about keys and quitting from the current PlayGuard, looked
 * up again on each call. Without a guard, keys pass and closing quits.
 */
#include "app/Desktop/DesktopQuitGate.h"

#include "app/Desktop/EndSignals.h"

namespace Game {

UI::PlayGuard* DesktopQuitGate::Guard() {
    return UI::PlayGuard::Current(world_, guard_);
}

bool DesktopQuitGate::KeysReachTheGame() {
    const UI::PlayGuard* guard = Guard();
    return !guard || !guard->KeysLocked();
}

bool DesktopQuitGate::MayQuit(Way way) {
    UI::PlayGuard* guard = Guard();
    // Only the close button is held back; once the player confirms, WantsToQuit reports it.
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
