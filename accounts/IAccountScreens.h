#pragma once

namespace Game::Accounts {

/// The screens the account manager opens. The screen manager provides them;
/// it lives in the screens layer above the accounts, which know only this.
class IAccountScreens {
public:
    /// Closes every screen and opens the level-choice screen.
    virtual void OpenLevelChoiceScreen() = 0;

protected:
    ~IAccountScreens() = default;
};

} // namespace Game::Accounts
