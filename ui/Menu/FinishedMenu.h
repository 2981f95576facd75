#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// The screen after a play: turns the play's points into coins.
class FinishedMenu : public Menu {
public:
    /// Takes the points of the play that just ended; one coin each.
    void Init(int coinsEarnedCount);

    int CoinsEarned() const { return coinsEarned; }
    void SetCoinsEarned(int coins) { coinsEarned = coins; }

private:
    int coinsEarned = 0;
};

} // namespace Game::UI::Menu
