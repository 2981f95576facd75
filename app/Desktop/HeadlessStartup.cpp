/*
 * Steps the world in fixed frames through a whole short play: past the splash, into the first
 * level, then a loop in which the scripted paw taps through the runner's touches. Afterwards the
 * finish menu's state decides the exit code, and the coins are logged. A missing level ends the
 * run early with 1.
 */
#include "app/Desktop/HeadlessStartup.h"

#include "app/Desktop/DesktopQuitGate.h"
#include "app/Desktop/EndSignals.h"
#include "app/Scripting/ScriptedPaw.h"
#include "economy/Economics/CurrencyManager.h"
#include "gameplay/Data/StartLevelSettings.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "ui/Menu/FinishedMenu.h"

#include <string>

namespace Game {
namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlaySeconds = 5.0f;
constexpr int kTargets = 3;
constexpr int kFramesBetweenPaws = 12;
} // namespace

int RunHeadlessStartup(Engine::World& world) {
    using Mechanics::Economics::CurrencyManager;
    using Mechanics::Economics::CurrencyTag;
    using Mechanics::GamePlay::Level::GameLevelLoadManager;
    Engine::Headless::HeadlessRunner runner(world);

    runner.StepSeconds(2.5, kFrame); // splash, then the level choice
    auto* loader = world.FindComponent<GameLevelLoadManager>();
    if (!loader || loader->GameLevelDatas().empty()) {
        Engine::Log::Error("No level to play");
        return 1;
    }
    // Read before the level loads, so the last log line can show what the play changed; without a
    // wallet that line is left out.
    const auto* wallet = CurrencyManager::Instance() ? (*CurrencyManager::Instance())[CurrencyTag::Coin] : nullptr;
    const float balanceBefore = wallet ? wallet->CurrencyValue() : 0.0f;

    loader->LoadLevel(loader->GameLevelDatas().front(), {kTargets, 1.0f, kPlaySeconds});
    ScriptedPaw paw(world, runner.Touches());
    // Half a second beyond the play leaves time for the finish screen. At 1/60 s a frame, 5.5 s is
    // about 330 frames, with a pounce at frames 12, 24 and so on, 0.2 s apart. Unscaled time keeps
    // the loop's end independent of the game's time scale.
    const double end = world.Time().UnscaledTime() + kPlaySeconds + 0.5;
    for (int frame = 1; world.Time().UnscaledTime() < end; ++frame) {
        // An end asked by signal settles the play and counts as success, skipping the finish
        // check.
        if (EndSignals::EndAsked()) {
            DesktopQuitGate(world).Settle();
            return 0;
        }
        // Lifting comes before pouncing, so a touch made at frame 12 is seen by that frame's Step
        // and released at frame 13.
        paw.Lift();
        if (frame % kFramesBetweenPaws == 0) {
            paw.Pounce();
        }
        runner.Step(kFrame);
    }

    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    const bool finished = finish && finish->GetGameObject().ActiveSelf();
    Engine::Log::Info(std::string("Scripted start-up ") + (finished ? "reached the finish screen" : "did not finish"));
    if (finished && finish->noThanksButton && finish->noThanksButton->GetGameObject().ActiveInHierarchy()) {
        // Nobody is there to watch an ad: the x2 offer is declined, as
        // its button would be.
        Engine::Log::Info("Scripted start-up declines the x2 offer");
        finish->noThanksButton->onClick.Invoke();
        // One more frame follows the click before the wallet is read for the log.
        runner.Step(kFrame);
    }
    if (finished && wallet) {
        Engine::Log::Info(Engine::Format(
            "The paw tapped %d times: %d coins earned; the wallet went from %.0f to %.0f coins", paw.Taps(),
            finish->CoinsEarned(), static_cast<double>(balanceBefore), static_cast<double>(wallet->CurrencyValue())));
    }
    return finished ? 0 : 1;
}

} // namespace Game
