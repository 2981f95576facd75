#include "app/Desktop/DesktopQuitGate.h"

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
    if (way == Way::CloseButton && guard && guard->Locked()) {
        guard->AskToQuit();
        return false;
    }
    return true;
}

bool DesktopQuitGate::WantsToQuit() {
    const UI::PlayGuard* guard = Guard();
    return guard && guard->QuitConfirmed();
}

void DesktopQuitGate::Settle() {
    if (UI::PlayGuard* guard = Guard()) {
        guard->Settle();
    }
}

} // namespace Game
