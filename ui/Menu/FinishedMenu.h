#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// The screen after a play: turns the play's points into coins.
class FinishedMenu : public Menu {
public:
    /// Takes the points of the play that just ended and credits them, one
    /// coin each.
    void Init(int coinsEarnedCount);

    int CoinsEarned() const { return coinsEarned; }
    void SetCoinsEarned(int coins) { coinsEarned = coins; }

private:
    /// Credits the play's coins to the coin wallet.
    void FinishActionPressed();

    int coinsEarned = 0;
};

} // namespace Game::UI::Menu
