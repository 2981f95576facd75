/*
 * Builds a small gameplay world for tests and keeps handles to its parts. The recipe is a callable
 * that creates the camera, the field, the pool and the population manager in whatever world runs
 * it; the fixture hands it to its own world, loads scene 0 and then looks the components up. The
 * recipe's values are copied into the objects while the scene is built, so they must be changed
 * before Load(). Start() comes after Load(), because it works through the spawner found there.
 */
#pragma once

#include "economy/Vibration/CustomVibration.h"
#include "economy/Vibration/VibrateController.h"
#include "gameplay/CatchableObject.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/MovementSystem.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolManager.h"
#include "gameplay/Pools/PoolObject.h"
#include "gameplay/RectGamePlace.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <vector>

namespace Testing {

/// The gameplay of a play without its screens: a 1080x1920 screen seen by
/// a camera of size 5 at the origin, the play field with spawn zones one
/// unit wide on both edges, one pool of mice in the registry, and the
/// population manager. A scene recipe, so a test can build it in any world.
struct CatchablesRecipe {
    using CatchableObject = Game::Mechanics::GamePlay::CatchableObject;
    using CatchablesPopulationManager = Game::Mechanics::GamePlay::CatchablesPopulationManager;
    using GamePlaceManager = Game::Mechanics::GamePlay::GamePlaceManager;
    using MovementSystem = Game::Mechanics::GamePlay::MovementSystem;
    using PoolObject = Game::Mechanics::Pools::PoolObject;

    // Values copied onto each mouse the pool builds. At the fixture's default play speed of 1, the
    // base speed of 3 means three units a second.
    struct Kind {
        float radius = 0.42f;
        float moveSpeed = 3.0f;
        float rotationSpeed = 200.0f;
        Engine::Vector2 targetUpdates{0.6f, 1.8f};
        // The 0.25 is the clip's length in seconds, and the squeak timing test counts on it.
        std::vector<Engine::AudioClipAsset> sounds{
            std::make_shared<Engine::AudioClip>(Engine::AudioClip{"squeak", "sounds/squeak.wav", 0.25f, "squeak"})};
        Engine::AudioClipAsset catchSound =
            std::make_shared<Engine::AudioClip>(Engine::AudioClip{"catch", "sounds/catch.wav", 0.3f, "catch"});
        // Shortest and longest pause between squeaks, in seconds. Equal ends, such as {1, 1}, make
        // the pause fixed.
        Engine::Vector2 soundDelay{2.0f, 6.0f};
    };

    // Offers the field to the container. The reference is dereferenced when the bindings are
    // installed, so `field` must be set by then.
    class FieldInstaller final : public Engine::Installer {
    public:
        Engine::Ref<GamePlaceManager> field;
        void InstallBindings(Engine::Container& container) override { container.BindInstance(*field); }
    };

    Kind mouse;
    // How many mice the pool holds before a play. When it equals the number on the field, the
    // queue runs empty and a caught mouse is its own replacement; one more leaves another mouse
    // waiting.
    int capacity = 3;
    // The pool is found by this very object, not by its name. A copied recipe shares the pointer,
    // so it still names the same pool.
    Game::Mechanics::Guid::GuidAssetRef mouseGuid = std::make_shared<Game::Mechanics::Guid::GuidAsset>("mouse");

    // Referenced objects are built before the ones that point at them: the field before the
    // population manager and installer, the pool before its registry entry.
    void operator()(Engine::World& w) const {
        auto& cameraObject = w.CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        // The size is half the height seen: 10 units over 1920 pixels is 192 pixels a unit, so
        // 1080 pixels show 5.625 units and the side edges lie at x = -2.8125 and 2.8125.
        cameraObject.AddComponent<Engine::Camera>().orthographicSize = 5.0f;

        auto& fieldObject = w.CreateObject("Play Field");
        auto& place = fieldObject.AddComponent<GamePlaceManager>();
        place.leftSpawnZone = Zone(w, fieldObject, "Left Spawn Zone");
        place.rightSpawnZone = Zone(w, fieldObject, "Right Spawn Zone");

        auto& pools = w.CreateObject("Pools");
        auto& registry = pools.AddComponent<Game::Mechanics::Pools::PoolManager>();
        auto& poolObject = w.CreateObject("Mouse Pool", &pools.GetTransform());
        auto& mousePool = poolObject.AddComponent<Game::Mechanics::Pools::Pool>();
        mousePool.capacity = capacity;
        mousePool.originalObjects = {MouseTemplate(mouse)};
        // Must use the same identity that Start() passes to Init, or the spawner finds no pool.
        registry.poolInstances = {{mouseGuid, mousePool}};

        auto& population = w.CreateObject("Level").AddComponent<CatchablesPopulationManager>();
        population.placeManager = place;
        w.CreateObject("Installer").AddComponent<FieldInstaller>().field = place;
    }

    /// Starts a play's population: `count` mice at `speed`, a point each.
    void Start(CatchablesPopulationManager& spawner, int count, float speed) const {
        // Init fills the field within this call, so a test that wants to see the first spawns
        // subscribes before it.
        spawner.Init(mouseGuid, count, std::make_shared<Game::Mechanics::Data::MovementSettings>(speed),
                     std::make_shared<Game::Mechanics::Data::CatchableSettings>(1));
    }

    static Game::Mechanics::GamePlay::RectGamePlace& Zone(Engine::World& w, Engine::GameObject& parent,
                                                          const char* name) {
        auto& zone = w.CreateObject(name, &parent.GetTransform());
        // One unit wide and as tall as the camera's view. No position is set here, only the size.
        zone.GetTransform().SetLocalScale({1.0f, 10.0f, 1.0f});
        auto& place = zone.AddComponent<Game::Mechanics::GamePlay::RectGamePlace>();
        place.box = zone;
        return place;
    }

    // Captures the kind by value, so the pool can go on building mice after the recipe is gone,
    // and later changes to the recipe do not reach it.
    static Engine::Template<PoolObject> MouseTemplate(const Kind& kind) {
        return {"mouse", [kind](Engine::World& w, Engine::Transform* parent) -> PoolObject& {
                    auto& object = w.CreateObject("mouse", parent);
                    auto& poolObject = object.AddComponent<PoolObject>();
                    auto& movement = object.AddComponent<MovementSystem>();
                    movement.baseMoveSpeed = kind.moveSpeed;
                    movement.baseRotationSpeed = kind.rotationSpeed;
                    movement.rangeOfMoveTargetsUpdates = kind.targetUpdates;
                    auto& collider = object.AddComponent<Engine::CircleCollider2D>();
                    collider.radius = kind.radius;
                    auto& audio = object.AddComponent<Engine::AudioSource>();
                    auto& catchable = object.AddComponent<CatchableObject>();
                    catchable.movement = movement;
                    catchable.objCollider = collider;
                    catchable.audioSource = audio;
                    catchable.soundClips = kind.sounds;
                    catchable.soundDelayRange = kind.soundDelay;
                    catchable.catchSound = kind.catchSound;
                    return poolObject;
                }};
    }
};

/// The catchables' scene in the test's world: adjust `recipe`, then Load().
class CatchablesScene : public WorldFixture {
protected:
    using CatchableObject = CatchablesRecipe::CatchableObject;
    using CatchablesPopulationManager = CatchablesRecipe::CatchablesPopulationManager;
    using GamePlaceManager = CatchablesRecipe::GamePlaceManager;
    using MovementSystem = CatchablesRecipe::MovementSystem;
    using Pool = Game::Mechanics::Pools::Pool;
    using PoolObject = CatchablesRecipe::PoolObject;

    // This state is static and would otherwise carry over from one test to the next.
    CatchablesScene() {
        Game::Mechanics::Vibration::VibrateController::ResetForTests();
        CustomVibration::ResetForTests();
    }

    // The lookups must follow LoadScene, since the objects do not exist before it.
    void Load() {
        world.AddScene(recipe);
        world.LoadScene(0);
        spawner = world.FindComponent<CatchablesPopulationManager>();
        field = world.FindComponent<GamePlaceManager>();
        pool = world.FindComponent<Pool>();
        camera = world.MainCamera();
    }

    void Start(int count, float speed = 1.0f) { recipe.Start(*spawner, count, speed); }

    // Returns a copy, so a test can keep walking it while a catch or a removal changes the
    // spawner's own list. Replacements join at the end, so the front is the one listed longest.
    std::vector<CatchableObject*> OnField() const {
        std::vector<CatchableObject*> listed;
        for (const auto& catchable : spawner->SpawnedList()) {
            listed.push_back(catchable.Get());
        }
        return listed;
    }

    /// Where the catchable is drawn on the screen, in pixels.
    Engine::Vector2 ScreenOf(const CatchableObject& catchable) const {
        // The world's origin, for example, lands on the middle of the screen, (540, 960).
        return camera->WorldToScreenPoint(catchable.GetTransform().Position()).XY();
    }
    /// Puts finger `finger` down on (or moves it to) the catchable.
    void PressOn(const CatchableObject& catchable, int finger = 0) {
        // The pixel is fixed at the time of the call; the finger does not follow a mouse that runs
        // on.
        runner.Touches().Press(finger, ScreenOf(catchable));
    }

    // The queue holds the pool component rather than the catchable, so the two are matched by the
    // game object they share. Empty entries are skipped.
    bool InPool(const CatchableObject& catchable) const {
        for (const auto& queued : pool->ObjectQueue()) {
            if (queued && &queued->GetGameObject() == &catchable.GetGameObject()) {
                return true;
            }
        }
        return false;
    }

    CatchablesRecipe recipe;
    // Shorthands into `recipe`, which must stay declared above them because members are
    // initialised in that order.
    CatchablesRecipe::Kind& mouse = recipe.mouse;
    int& capacity = recipe.capacity;

    ProvidedPreferences preferences;
    // Borrowed from the world, and null until Load() has run.
    CatchablesPopulationManager* spawner = nullptr;
    GamePlaceManager* field = nullptr;
    Pool* pool = nullptr;
    Engine::Camera* camera = nullptr;
};

} // namespace Testing
