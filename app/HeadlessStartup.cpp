/*
 * Steps the world through a short play in fixed frames, with no window, and judges it by whether
 * the finish screen is on at the end. Scene 0 must be loaded beforehand, as RunDesktop does.
 */
#include "app/HeadlessStartup.h"

#include "gameplay/Data/StartLevelSettings.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "ui/Menu/FinishedMenu.h"

#include <string>

namespace Game {
namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlaySeconds = 5.0f;
constexpr int kTargets = 3;
} // namespace

int RunHeadlessStartup(Engine::World& world) {
    using Mechanics::GamePlay::Level::GameLevelLoadManager;
    Engine::Headless::HeadlessRunner runner(world);

    // 2.5 seconds at 60 frames a second is 150 steps.
    runner.StepSeconds(2.5, kFrame); // splash, then the level choice
    auto* loader = world.FindComponent<GameLevelLoadManager>();
    if (!loader || loader->GameLevelDatas().empty()) {
        Engine::Log::Error("No level to play");
        return 1;
    }
    loader->LoadLevel(loader->GameLevelDatas().front(), {kTargets, 1.0f, kPlaySeconds});
    // Half a second more than the play lasts, so the level has time to end and the finish screen
    // to open.
    runner.StepSeconds(kPlaySeconds + 0.5, kFrame);

    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    // The scene starts with this screen switched off, so being active means that the play opened
    // it.
    const bool finished = finish && finish->GetGameObject().ActiveSelf();
    Engine::Log::Info(std::string("Scripted start-up ") + (finished ? "reached the finish screen" : "did not finish"));
    return finished ? 0 : 1;
}

} // namespace Game
