#pragma once

namespace Game::Mechanics::GamePlay::Level {

/// The screens a level play switches to. The screen manager provides them;
/// it lives in the screens layer above gameplay, which knows only this.
class ILevelScreens {
public:
    /// Closes every screen and opens the gameplay screen.
    virtual void OpenGameScreen() = 0;
    /// Closes every screen, opens the finish screen and hands it the coins.
    virtual void OpenFinishScreen(int coinsEarnedCount) = 0;

protected:
    ~ILevelScreens() = default;
};

} // namespace Game::Mechanics::GamePlay::Level
