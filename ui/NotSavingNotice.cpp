/*
 * Compares the saving state with the line's visibility on enabling and on each frame, touching the
 * line only when they differ.
 */
#include "ui/NotSavingNotice.h"

#include "economy/DataStorage.h"

namespace Game::UI {

void NotSavingNotice::OnEnabled() {
    Show();
}

void NotSavingNotice::OnFrame() {
    Show();
}

void NotSavingNotice::Show() {
    const bool shown = !Mechanics::DataStorage::Saves();
    if (line && line->ActiveSelf() != shown) {
        Engine::SetActiveUnlessDestroying(line, shown);
    }
}

} // namespace Game::UI
