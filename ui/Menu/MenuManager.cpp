/*
 * Switches between the listed screens in up to three steps: close them all, find the first screen
 * of a type, open it. OnCreated gives each screen its link back to this manager before
 * OnFirstFrame opens the splash, which later uses that link to move on. Screens call in here from
 * their own handlers, so a screen may be closed while its code is still running.
 */
#include "ui/Menu/MenuManager.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

namespace Game::UI::Menu {
namespace {
constexpr int kTargetFrameRate = 60;
} // namespace

void MenuManager::OnCreated() {
    Time().SetTargetFrameRate(kTargetFrameRate);
    for (const Engine::Ref<Menu>& menu : menus) {
        menu->myMenuManager = *this;
    }
}

void MenuManager::OnFirstFrame() {
    OpenSplashScreenMenu();
}

// The cast turns an empty entry's null pointer into null, so such entries are passed over, and the
// first match in list order wins.
template <class T>
T* MenuManager::FindFirst() const {
    for (const Engine::Ref<Menu>& menu : menus) {
        if (auto* found = dynamic_cast<T*>(menu.Get())) {
            return found;
        }
    }
    return nullptr;
}

// Closing comes before the search, so OpenHistoryMenu with no HistoryMenu listed returns nullptr
// after the other screens were closed. With closeAllFirst, a wanted screen that is already open is
// closed and opened again, which makes LevelChooseMenu rebuild its tiles.
template <class T>
T* MenuManager::Open(bool closeAllFirst) {
    if (closeAllFirst) {
        CloseAll();
    }
    T* found = FindFirst<T>();
    if (found) {
        found->Open();
    }
    return found;
}

void MenuManager::CloseAll() {
    // A screen's Close may switch screens itself; walk a copy.
    const std::vector<Engine::Ref<Menu>> listed = menus;
    for (const Engine::Ref<Menu>& menu : listed) {
        if (menu) {
            menu->Close();
        }
    }
}

// An unlisted screen is not opened, though the listed ones have been closed by then.
Menu* MenuManager::OpenMenu(Menu& toOpen) {
    CloseAll();
    for (const Engine::Ref<Menu>& menu : menus) {
        if (menu.Get() == &toOpen) {
            toOpen.Open();
            return &toOpen;
        }
    }
    return nullptr;
}

LevelChoose::LevelChooseMenu* MenuManager::OpenLevelChooseMenu() {
    // Fixed log texts "1" to "4": keep them letter for letter.
    Engine::Log::Info("1");
    CloseAll();
    Engine::Log::Info("2");
    auto* found = FindFirst<LevelChoose::LevelChooseMenu>();
    Engine::Log::Info("3");
    if (found) {
        found->Open();
    }
    Engine::Log::Info("4");
    return found;
}

void MenuManager::OpenLevelChooseMenuWithoutReturn() {
    Open<LevelChoose::LevelChooseMenu>(true);
}
GameplayMenu* MenuManager::OpenGameMenu() {
    return Open<GameplayMenu>(true);
}
FinishedMenu* MenuManager::OpenFinishMenu() {
    return Open<FinishedMenu>(true);
}
SplashScreenMenu* MenuManager::OpenSplashScreenMenu() {
    return Open<SplashScreenMenu>(true);
}
HistoryMenu* MenuManager::OpenHistoryMenu() {
    return Open<HistoryMenu>(true);
}
SignInMenu* MenuManager::OpenSignInMenu() {
    return Open<SignInMenu>(false);
}
SignInMenu* MenuManager::OpenSignInMenu(bool closeAllWindows) {
    return Open<SignInMenu>(closeAllWindows);
}

void MenuManager::OpenGameScreen() {
    OpenGameMenu();
}

void MenuManager::OpenLevelChoiceScreen() {
    // Switched away from, a play would go on unseen and open its finish
    // screen over the level choice, and a finish screen closed before its
    // offer was answered would lose the play's coins.
    if (IsPlayInProgress()) {
        return;
    }
    OpenLevelChooseMenu();
}

// Searches the list whether or not the screens are open; a screen that is not listed counts as not
// in progress.
bool MenuManager::IsPlayInProgress() const {
    const GameplayMenu* play = FindFirst<GameplayMenu>();
    const FinishedMenu* finish = FindFirst<FinishedMenu>();
    return (play && play->IsPlayRunning()) || (finish && finish->IsOfferOpen());
}

// Init runs after the screen's Open, and is skipped when no finish screen is listed.
void MenuManager::OpenFinishScreen(int coinsEarnedCount) {
    if (FinishedMenu* finish = OpenFinishMenu()) {
        finish->Init(coinsEarnedCount);
    }
}

} // namespace Game::UI::Menu
