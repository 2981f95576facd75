/*
 * Lays out the screen shown during a play and connects it to the level manager. The controls are
 * collected in a Parts value, which is moved into the menu once the bar and the pause pop-up
 * exist. The caller's guard is then given the level manager, this menu and the quit confirmation,
 * so it can work only after this has run.
 */
#include "app/Authoring/Screens/GameplayScreenAuthoring.h"

#include "app/Authoring/Screens/PlayPopUpsAuthoring.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/CatLock.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/PlayGuard.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/PopUps/QuitConfirmPopUp.h"

#include <utility>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;

UI::Menu::GameplayMenu& AuthorGameplayScreen(World& world, GameObject& screen, const GameplayObjects& gameplay,
                                             const UiFonts& fonts, UI::PlayGuard& guard, Engine::UI::OwnerGate& gate) {
    UI::Menu::GameplayMenu::Parts parts;
    // Across the whole width, 200 high, along the top edge of the safe area;
    // its shade reaches on over a notch to the screen's edges.
    GameObject& bar =
        UiObject(world, screen, "Top Bar", InSafeArea({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 200}, {}}));
    // The negative insets push the shade out past the left, right and top of the bar; the zero
    // keeps its lower edge on the bar's own.
    AddImage(UiObject(world, bar, "Shade", Inset(-kBeyondANotch, -kBeyondANotch, -kBeyondANotch, 0)), kBarShade, {},
             false);

    parts.pauseButton = IconButton(world, bar, "Pause Button", At({0.0f, 0.5f}, {150, 150}, {30, 0}, {0.0f, 0.5f}),
                                   "ui/button_pause.svg", {}, Caption::None);
    // Under the bar, from the button's left edge.
    AddHold(world, *parts.pauseButton, "hold_hint_pause", At({0.0f, 0.0f}, {560, 112}, {0, -46}, {0.0f, 1.0f}), &gate);
    // Stretched with the bar: 540 narrower and shifted 60 left, it leaves 210 free on the left and
    // 330 on the right. In a bar 1000 wide it runs from 210 to 670, clear of the pause button,
    // which ends at 180, and of the time text, which starts at 690.
    Engine::UI::Slider& timer =
        MakeSlider(world, bar, "Time Bar", {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-540, 56}, {-60, 0}}, false);
    timer.interactable = false; // a paw on the bar changes nothing, and it takes no taps
    timer.GetGameObject().GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // A slider that is not interactable takes its disabled tint; white leaves the picture's
    // colours as they are.
    timer.colors.disabledColor = kWhite;
    timer.SetValueWithoutNotify(1.0f);
    parts.timerSlider = timer;
    parts.timeLeftText = Label(world, bar, "Time Left Text", At({1.0f, 0.5f}, {140, 110}, {-170, 0}, {1.0f, 0.5f}),
                               {64.0f, kWhite}, {}, "0");
    parts.pointsText = Label(world, bar, "Points Text", At({1.0f, 0.5f}, {150, 130}, {-20, 0}, {1.0f, 0.5f}),
                             {84.0f, kOrange}, {}, "0");
    parts.pausePopUp = AuthorPause(world, screen, gate);
    parts.levelManager = gameplay.levelManager;
    // The parts are moved away here, so every one must be set above and none read below.
    auto& menu = screen.AddComponent<UI::Menu::GameplayMenu>(std::move(parts));
    guard.levelManager = gameplay.levelManager;
    guard.gameplay = menu;
    guard.confirmation = AuthorQuitConfirm(world, screen, gate);
    screen.AddComponent<UI::CatLockedControls>();
    AddFontSetter(screen, fonts);
    return menu;
}

} // namespace Game::Authoring
