/*
 * Starts the authored scene without a window and brings it to a running play for benchmarks to
 * step. The constructor does all the setup in a fixed order: catalogue, scene, splash, level, then
 * the catch counter. HoldFingers and PawFrame afterwards feed touches through the one runner that
 * also advances the world. A setup that cannot be completed ends the process, so no figures come
 * from a half-started game.
 */
#include "bench/PlayingGame.h"

#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/EventSystem.h"

#include <cstdlib>
#include <iostream>

namespace Bench {
namespace {

using Game::Mechanics::GamePlay::CatchablesPopulationManager;
using Game::Mechanics::GamePlay::Level::GameLevelLoadManager;

// Exits without unwinding, so destructors of local objects do not run. Being noreturn lets
// KindOfFirstLevel end on a call to it without a return value.
[[noreturn]] void Fail(const char* why) {
    std::cerr << "PlayingGame: " << why << '\n';
    std::exit(1);
}

// The result refers into `catalogue`; the constructor copies it into kind_.
const Game::CatchableKind& KindOfFirstLevel(const Game::LevelCatalogue& catalogue) {
    if (catalogue.levels.empty()) {
        Fail("no level in the catalogue");
    }
    for (const Game::CatchableKind& kind : catalogue.catchables.kinds) {
        if (kind.guid == catalogue.levels.front()->CatchableGuid()) {
            return kind;
        }
    }
    Fail("the first level's catchable is not in the catalogue");
}

} // namespace

// Members are initialised in the order the header declares them, which puts catalogue_ before
// kind_ and scene_, both made from it.
PlayingGame::PlayingGame(int catchables, Services::PreferencesStore* kept)
    : providedPreferences_(kept ? *kept : preferences_), services_(std::string(POUNCE_SOURCE_ASSETS) + "/strings"),
      catalogue_(Game::LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)), kind_(KindOfFirstLevel(catalogue_)),
      scene_(catalogue_, {}, Game::SoundCatalogue::Load(POUNCE_SOURCE_ASSETS)) { // the shipped mix: squeaks capped
    Engine::Log::SetConsoleEnabled(false);
    Engine::Random::Seed(2024);
    // The builder captures `this`, which stays valid because the class can be neither copied nor
    // assigned.
    world_.AddScene([this](Engine::World& world) { scene_.Build(world); });
    world_.LoadScene(0);
    runner_.StepSeconds(2.1, kFrame); // the splash, then the level choice
    auto* loader = world_.FindComponent<GameLevelLoadManager>();
    if (!loader || loader->GameLevelDatas().empty()) {
        Fail("no level loader in the scene");
    }
    // As an owner's play starts unless they say otherwise: lively prey.
    loader->LoadLevel(loader->GameLevelDatas().front(), {catchables, 1.0f, 0.0f, true});
    auto* population = world_.FindComponent<CatchablesPopulationManager>();
    population->OnCatchableCaught.Subscribe(
        [this](CatchablesPopulationManager&, Game::Mechanics::GamePlay::CatchableObject&) { ++caught_; });
    runner_.StepFrames(10, kFrame);
}

PlayingGame::~PlayingGame() {
    Engine::Log::SetConsoleEnabled(true);
}

std::vector<Engine::Touch> PlayingGame::HeldTouches() {
    const Engine::Vector2 places[kHeldFingers] = {{270, 400}, {810, 400}, {540, 960}, {270, 1500}, {810, 1500}};
    std::vector<Engine::Touch> touches;
    for (int finger = 0; finger < kHeldFingers; ++finger) {
        touches.push_back({finger, places[finger], Engine::TouchPhase::Stationary});
    }
    return touches;
}

// Presses through the runner at the places HeldTouches gives, so the game and the hand-written
// field get the same fingers. Each place is checked against the controls first.
void PlayingGame::HoldFingers() {
    for (const Engine::Touch& touch : HeldTouches()) {
        if (Engine::UI::EventSystem::ControlAt(world_, touch.position)) {
            Fail("a held finger would be on a control");
        }
        runner_.Touches().Press(touch.fingerId, touch.position);
    }
}

// The orthographic size is half the view's height, and the width follows from the screen's shape.
// With size 5 on 1080 x 1920, halfWidth is 2.8125 and the view measures 5.625 by 10.
Engine::Rect PlayingGame::View() const {
    const Engine::Camera& camera = *world_.MainCamera();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(Screen().width) / static_cast<float>(Screen().height);
    const Engine::Vector3 centre = camera.GetTransform().Position();
    return {centre.x - halfWidth, centre.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

// `frames` must not be 0, being a divisor. With 60, the first pounce comes on the 60th call, and
// the Lift of the 61st ends it, so a tap lasts one frame.
void PlayingGame::PawFrame(int frames) {
    paw_.Lift();
    if (++frames_ % frames == 0) {
        paw_.Pounce();
    }
    Frame();
}

} // namespace Bench
