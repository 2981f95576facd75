#pragma once

#include "accounts/IAccountScreens.h"
#include "gameplay/Level/ILevelScreens.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/Menu/Menu.h"

#include <vector>

namespace Game::UI::Menu {

class FinishedMenu;
class GameplayMenu;
class HistoryMenu;
class SignInMenu;
class SplashScreenMenu;
namespace LevelChoose {
class LevelChooseMenu;
}

/// Owns the list of screens and switches between them: every open operation
/// closes every listed screen (in list order, open or not) and then opens
/// the first listed screen of the wanted kind, derived kinds included. Only
/// the sign-in screen can open over the current one. When the list holds no
/// screen of the wanted kind, nothing opens and nullptr comes back.
class MenuManager final : public Engine::Component,
                          public Mechanics::GamePlay::Level::ILevelScreens,
                          public Accounts::IAccountScreens {
public:
    // Authored: every screen of the scene, in closing and searching order.
    // Each is handed this manager as the manager is made.
    std::vector<Engine::Ref<Menu>> menus;

    Menu* OpenMenu(Menu& toOpen);
    LevelChoose::LevelChooseMenu* OpenLevelChooseMenu();
    void OpenLevelChooseMenuWithoutReturn();
    GameplayMenu* OpenGameMenu();
    FinishedMenu* OpenFinishMenu();
    SplashScreenMenu* OpenSplashScreenMenu();
    HistoryMenu* OpenHistoryMenu();
    /// Opens the sign-in screen over whatever is open.
    SignInMenu* OpenSignInMenu();
    SignInMenu* OpenSignInMenu(bool closeAllWindows);

    // The screens a level play opens.
    void OpenGameScreen() override;
    void OpenFinishScreen(int coinsEarnedCount) override;
    // The screen the account manager opens (the O key, a sign-in that
    // finished). Nothing while a play is in progress: from its start until
    // its finish screen has taken the coins.
    void OpenLevelChoiceScreen() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    template <class T>
    T* FindFirst() const;
    template <class T>
    T* Open(bool closeAllFirst);
    void CloseAll();
    bool IsPlayInProgress() const;
};

} // namespace Game::UI::Menu
