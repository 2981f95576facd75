/*
 * Builds the controls of a gameplay screen and returns them as the Parts for GameplayMenu, with a
 * PausePopUp component on a panel of its own.
 */
#pragma once

#include "gameplay/Level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/support/UiBuilder.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/PopUps/PausePopUp.h"

namespace Testing {

/// Every part of the screen of a play on `screen` (a canvas), showing
/// `levelManager`'s play: the bar's controls and the pause pop-up
/// (resume and quit), hidden.
inline Game::UI::Menu::GameplayMenu::Parts
GameplayScreenParts(UiBuilder& build, Engine::GameObject& screen,
                    Game::Mechanics::GamePlay::Level::LevelManager& levelManager) {
    Game::UI::Menu::GameplayMenu::Parts parts;
    parts.pauseButton = build.Button("pause", screen, {20, 1760, 140, 140});
    auto& timer = build.Slider("time bar", screen, {200, 1800, 600, 60}, 0, 1, false);
    // The bar only displays the time, so input must not move it.
    timer.interactable = false;
    parts.timerSlider = timer;
    parts.timeLeftText = build.Label("time left", screen, {820, 1780, 120, 100}, "template");
    parts.pointsText = build.Label("points", screen, {950, 1780, 120, 100}, "template");
    parts.levelManager = levelManager;

    Engine::GameObject& popUpObject = build.Panel("pause pop-up", screen, {0, 0, 1080, 1920});
    // Both buttons are children of the pop-up's panel, so switching the panel off below hides them
    // with it.
    Engine::UI::Button& resume = build.Button("resume", popUpObject, {240, 1000, 600, 150});
    Engine::UI::Button& quit = build.Button("quit", popUpObject, {240, 700, 600, 150});
    // Resume comes first, quit second: both are buttons, so a swap would compile and exchange what
    // they do.
    parts.pausePopUp =
        popUpObject.AddComponent<Game::UI::PopUps::PausePopUp>(Game::UI::PopUps::PausePopUp::Parts{resume, quit});
    popUpObject.SetActive(false);
    return parts;
}

} // namespace Testing
