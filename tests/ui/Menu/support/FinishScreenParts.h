/*
 * Builds a finish screen's controls below the given canvas and gathers them in the Parts that
 * FinishedMenu is constructed from. The reward-ad and coin-flight components are added and wired
 * before Parts refers to them, and the buttons are switched off last.
 */
#pragma once

#include "ads/UI/WatchRewardAdButton.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/UiBuilder.h"
#include "ui/CoinsFlyUIAnimation.h"
#include "ui/Menu/FinishedMenu.h"

namespace Testing {

/// Every part of a finish screen on `screen` (a canvas), for plays of
/// `loader`: the reward-ad button on the x2 button, flying coins of their
/// own, and the buttons hidden, as the screen expects to find them.
inline Game::UI::Menu::FinishedMenu::Parts
FinishScreenParts(UiBuilder& build, Engine::GameObject& screen,
                  Game::Mechanics::GamePlay::Level::GameLevelLoadManager& loader) {
    Game::UI::Menu::FinishedMenu::Parts parts;
    parts.levelLoadManager = loader;
    parts.earnedCoinsText = build.Label("earned", screen, {400, 1300, 280, 150});
    Engine::UI::Button& x2 = build.Button("x2", screen, {340, 700, 400, 250});
    // Sits on the x2 button's own object, so the ad component and the screen refer to the same
    // button, and switching that object off covers both.
    auto& watch = x2.GetGameObject().AddComponent<Ads::UI::WatchRewardAdButton>();
    watch.watchRewardAdButton = x2;
    parts.x2button = x2;
    parts.watchReward = watch;
    parts.noThanksButton = build.Button("no thanks", screen, {340, 450, 400, 120});
    parts.playButton = build.Button("play", screen, {100, 200, 300, 150});
    parts.toMainButton = build.Button("home", screen, {680, 200, 300, 150});
    parts.coinAnimationOrigin = build.Element("origin", screen, {500, 1100, 80, 80});
    parts.coinAnimationTarget = build.Element("target", screen, {900, 1800, 80, 80});
    auto& flight = screen.AddComponent<Game::UI::CoinsFlyUIAnimation>();
    // A recipe for one 60 by 60 coin image below whichever parent it is given; no coin is made
    // until something calls it.
    flight.animatingImageTemplate = {"coin", [](Engine::World& cw, Engine::Transform* parent) -> Engine::UI::Image& {
                                         Engine::GameObject& coin = cw.CreateObject("coin", parent);
                                         coin.AddComponent<Engine::UI::RectTransform>().sizeDelta = {60, 60};
                                         return coin.AddComponent<Engine::UI::Image>();
                                     }};
    parts.coinsFlyUIAnimation = flight;
    // Runs after the buttons are stored in parts, because three of them are reached through it.
    // The label and the two animation points stay active.
    for (Engine::UI::Button* button :
         {&x2, parts.noThanksButton.Get(), parts.playButton.Get(), parts.toMainButton.Get()}) {
        button->GetGameObject().SetActive(false);
    }
    return parts;
}

} // namespace Testing
