/*
 * Polls the coin count instead of waiting for a signal, so a later doubling shows too.
 */
#include "ui/Menu/FinishedCoinsLabel.h"

#include <string>

namespace Game::UI::Menu {

void FinishedCoinsLabel::Refresh() {
    if (finishedMenu && label) {
        label->text = std::to_string(finishedMenu->CoinsEarned());
    }
}

void FinishedCoinsLabel::OnDisabled() {
    if (label) {
        label->text.clear();
    }
}

} // namespace Game::UI::Menu
