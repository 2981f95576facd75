/*
 * Builds the whole interface of the game scene under one "Screens" object. The gate and the play
 * guard come first, because the screens authored after them take them by reference; each screen
 * then gets its own canvas and hands back its menu component. Those menus go into the manager's
 * list, and only once the whole tree stands are the click sounds spread over it and the screens
 * switched off.
 */
#include "app/Authoring/ScreensAuthoring.h"

#include "app/Authoring/Screens/FinishAuthoring.h"
#include "app/Authoring/Screens/GameplayScreenAuthoring.h"
#include "app/Authoring/Screens/HistoryAuthoring.h"
#include "app/Authoring/Screens/LevelChoiceAuthoring.h"
#include "app/Authoring/Screens/OwnerGateAuthoring.h"
#include "app/Authoring/Screens/SignInAuthoring.h"
#include "app/Authoring/Screens/SplashAuthoring.h"
#include "app/Authoring/UiAuthoringTools.h"
#include "economy/Sound/SoundVolume.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/Toggle.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"
#include "ui/PlayGuard.h"

namespace Game::Authoring {
namespace {

using Engine::GameObject;
using Engine::World;
using namespace UI::Menu;

/// Every button and switch under `root` clicks with `sound`.
void AddClickSounds(GameObject& root, const Engine::AudioClipAsset& sound) {
    // `true` takes in inactive objects as well: pop-ups such as the sign-in notices are already
    // hidden when this runs.
    for (Engine::UI::Button* button : root.GetComponentsInChildren<Engine::UI::Button>(true)) {
        button->clickSound = sound;
    }
    for (Engine::UI::Toggle* toggle : root.GetComponentsInChildren<Engine::UI::Toggle>(true)) {
        toggle->clickSound = sound;
    }
}

} // namespace

MenuManager& AuthorScreens(World& world, const GameplayObjects& gameplay, const GameSettings& settings,
                           const SoundCatalogue& sounds, Ads::UMPRequestManager& consentManager) {
    world.CreateObject("Event System").AddComponent<Engine::UI::EventSystem>();
    const UiFonts fonts = UiFonts::Offered();

    GameObject& root = world.CreateObject("Screens");
    auto& manager = root.AddComponent<MenuManager>();
    root.AddComponent<Mechanics::Sound::SoundVolume>();
    auto& guard = root.AddComponent<UI::PlayGuard>();
    // A child of the root rather than of a screen, so the gameplay and finish screens share it and
    // the loop that switches the menus off leaves it alone.
    Engine::UI::OwnerGate& gate = AuthorOwnerGate(world, root, fonts);

    auto& splash = AuthorSplash(world, ScreenCanvas(world, root, "Splash Screen", 0), fonts);
    auto& levelChoice = AuthorLevelChoice(world, ScreenCanvas(world, root, "Level Choice Screen", 0), gameplay,
                                          settings, fonts, sounds, consentManager);
    auto& gameplayScreen =
        AuthorGameplayScreen(world, ScreenCanvas(world, root, "Gameplay Screen", 0), gameplay, fonts, guard, gate);
    auto& finish = AuthorFinish(world, ScreenCanvas(world, root, "Finish Screen", 0), gameplay, fonts, sounds, gate);
    // The gameplay screen needs the guard before the finish screen exists, so this link can only
    // be filled in here.
    guard.finish = finish;
    // Above the others: it opens over the level-choice screen.
    auto& signIn = AuthorSignIn(world, ScreenCanvas(world, root, "Sign In Screen", 10), fonts);
    auto& history = AuthorHistory(world, ScreenCanvas(world, root, "History Screen", 0), gameplay, fonts);

    manager.menus = {splash, levelChoice, gameplayScreen, finish, signIn, history};
    // Has to follow the last screen: a button authored after this call would get no sound from it.
    AddClickSounds(root, sounds.button);
    for (const auto& menu : manager.menus) {
        menu->GetGameObject().SetActive(false);
    }
    return manager;
}

} // namespace Game::Authoring
