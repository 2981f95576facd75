#include "ui/Menu/FinishedMenu.h"

namespace Game::UI::Menu {

void FinishedMenu::Init(int coinsEarnedCount) { coinsEarned = coinsEarnedCount; }

} // namespace Game::UI::Menu
