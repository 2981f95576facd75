/*
 * Runs the same seeded play more than once and compares the end states as text. Each run builds
 * its own world, so only the seed and the static state reset at its start could tie one run to
 * another.
 */
#include "platform/engine/StringFormat.h"
#include "tests/gameplay/CatchablesScene.h"

#include <string>
#include <vector>

namespace {

using Testing::CatchablesRecipe;

/// A seeded play of fixed frames: five mice spawn, run, squeak, and a paw
/// taps the first one listed every quarter second.
std::vector<std::string> PlaySeeded(std::uint64_t seed) {
    // Seeded before the world is built, so draws made while loading are covered too.
    Engine::Random::Seed(seed);
    Engine::LogCapture quiet;
    Testing::ProvidedPreferences preferences;
    Game::Mechanics::Vibration::VibrateController::ResetForTests();
    CustomVibration::ResetForTests();

    const CatchablesRecipe recipe;
    Engine::World world;
    world.AddScene(recipe);
    world.LoadScene(0);
    Engine::Headless::HeadlessRunner runner(world);
    auto& spawner = *world.FindComponent<CatchablesRecipe::CatchablesPopulationManager>();
    const Engine::Camera& camera = *world.MainCamera();
    int points = 0;
    spawner.OnCatchableCaught.Subscribe(
        [&](CatchablesRecipe::CatchablesPopulationManager&, CatchablesRecipe::CatchableObject&) { ++points; });
    recipe.Start(spawner, 5, 1.5f);

    // 900 frames of a sixtieth are 15 seconds, with a tap on every 15th frame: 60 taps.
    for (int frame = 1; frame <= 900; ++frame) {
        if (frame % 15 == 0) {
            const auto& first = *spawner.SpawnedList().front();
            runner.Touches().Press(0, camera.WorldToScreenPoint(first.GetTransform().Position()).XY());
        } else {
            // Lifts the finger between taps, so each tap is a new touch.
            runner.Touches().Release(0);
        }
        runner.Step(1.0f / 60.0f);
    }

    // The points come first because the test reads them from the front.
    std::vector<std::string> state{Engine::Format("points %d", points)};
    for (const auto* catchable : world.FindComponent<Game::Mechanics::Pools::Pool>()->GetTransform().Children()) {
        const Engine::GameObject& object = catchable->GetGameObject();
        const Engine::Vector3 p = catchable->Position();
        // Five decimals show even a small drift in movement.
        state.push_back(Engine::Format(
            "%s %s (%.5f, %.5f) %.4f deg, %s", object.Name().c_str(), object.ActiveSelf() ? "out" : "in pool",
            static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(catchable->Rotation()),
            object.GetComponent<Engine::AudioSource>()->IsPlaying() ? "squeaking" : "quiet"));
    }
    return state;
}

TEST(GameplayDeterminismTest, ASeededPlayWithTouchesEndsInTheSameSceneEveryTime) {
    const std::vector<std::string> first = PlaySeeded(77);
    EXPECT_EQ(PlaySeeded(77), first);
    // Without this, a play that ignored the seed would pass the comparison above.
    EXPECT_NE(PlaySeeded(78), first) << "the state really depends on the draws";
    EXPECT_NE(first.front(), "points 0") << "the paw caught something";
}

} // namespace
