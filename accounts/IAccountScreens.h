#pragma once

namespace Game::Accounts {

/// The screens the account manager opens. The screen manager provides them;
/// it lives in the screens layer above the accounts, which know only this.
class IAccountScreens {
public:
    /// Closes every screen and opens the level-choice screen; nothing while
    /// a play is in progress (it would be left running unseen).
    virtual void OpenLevelChoiceScreen() = 0;

protected:
    ~IAccountScreens() = default;
};

} // namespace Game::Accounts
