/*
 * Puts the playable part of the scene into the world and links it up. AuthorGameplay makes each
 * component before those that refer to it: the camera and background, the play field and pools,
 * then the level object, where the spawner goes to the level manager, that to the loader, and the
 * loader to the attention call. The pools are handed to none of these directly; their registry
 * lists them by guid. The parts that other builders need go back as references.
 */
#include "app/Authoring/GameplayAuthoring.h"

#include "app/Authoring/AuthoringTools.h"
#include "app/Authoring/BackgroundCover.h"
#include "app/Authoring/CameraFit.h"
#include "app/Authoring/CatchableTemplate.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/AttentionCall.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "gameplay/Level/PawPrintRecorder.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolManager.h"
#include "gameplay/RectGamePlace.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game::Authoring {
namespace {

using Engine::GameObject;
using Engine::World;
using namespace Mechanics::GamePlay;

// Half the view's longer side, in world units.
constexpr float kCameraSize = 5.0f;

/// A spawn zone as tall as the view, one unit wide; the play field moves it
/// onto the screen edge when it measures the view, and keeps it as tall.
RectGamePlace& SpawnZone(World& world, GameObject& field, const char* name) {
    GameObject& zone = Child(world, field, name);
    // The orthographic size is half the view's height, hence the doubling: a size of 5 makes the
    // zone 10 units tall. It starts from the same kCameraSize as the camera, so zone and view
    // agree.
    const float viewHeight = 2.0f * CameraFit::OrthographicSizeFor(world.Screen(), kCameraSize);
    zone.GetTransform().SetLocalScale({1.0f, viewHeight, 1.0f});
    auto& place = zone.AddComponent<RectGamePlace>();
    place.box = zone;
    return place;
}

GamePlaceManager& PlayField(World& world) {
    GameObject& field = world.CreateObject("Play Field");
    auto& manager = field.AddComponent<GamePlaceManager>();
    manager.leftSpawnZone = SpawnZone(world, field, "Left Spawn Zone");
    manager.rightSpawnZone = SpawnZone(world, field, "Right Spawn Zone");
    field.SetActive(false); // on only while a play runs
    return manager;
}

/// One pool per kind of catchable, each registered under the kind's
/// identity, its catchables rustling with the kind's rustle; a pool's
/// objects wait under the pool's own object.
void Pools(World& world, const CatchableCatalogue& catchables, const SoundCatalogue& sounds) {
    GameObject& root = world.CreateObject("Pools");
    auto& registry = root.AddComponent<Mechanics::Pools::PoolManager>();
    for (const CatchableKind& kind : catchables.kinds) {
        GameObject& poolObject = Child(world, root, ("Pool " + kind.kind).c_str());
        // Sounds are looked up by the kind's name, while the pool is registered below under its
        // guid. A kind with no entry gets a null clip, which the template takes as silence.
        const auto rustle = sounds.rustles.find(kind.kind);
        const Engine::AudioClipAsset rustleSound = rustle != sounds.rustles.end() ? rustle->second : nullptr;
        // The template, capacity and container are set inside the callback, as part of adding the
        // pool, not after it has been added.
        auto& pool = poolObject.AddComponentWith<Mechanics::Pools::Pool>([&](Mechanics::Pools::Pool& added) {
            added.originalObjects = {CatchableTemplate(kind, rustleSound)};
            added.capacity = kind.poolCapacity;
            added.container = poolObject;
        });
        registry.poolInstances.push_back({kind.guid, pool});
    }
}

} // namespace

GameplayObjects AuthorGameplay(World& world, const LevelCatalogue& catalogue, const SoundCatalogue& sounds) {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = kCameraSize;
    auto& fit = cameraObject.AddComponent<CameraFit>();
    fit.camera = camera;
    // The fit gets the same half side that the camera starts with and the spawn zones are sized
    // from; changing one alone would leave the zones out of step with the view.
    fit.halfLongSide = kCameraSize;

    GameObject& backgroundObject = world.CreateObject("Background");
    auto& background = backgroundObject.AddComponent<Engine::SpriteRenderer>();
    // Far below zero, so that sprites with higher orders are drawn in front of the background.
    background.sortingOrder = -100;
    backgroundObject.AddComponent<BackgroundCover>().background = background;

    GamePlaceManager& playField = PlayField(world);
    Pools(world, catalogue.catchables, sounds);

    GameObject& levelObject = world.CreateObject("Level");
    auto& spawner = levelObject.AddComponent<CatchablesPopulationManager>();
    spawner.placeManager = playField;
    auto& levelManager = levelObject.AddComponent<Level::LevelManager>();
    levelManager.spawner = spawner;
    levelManager.backgroundRenderer = background;
    auto& loader = levelObject.AddComponent<Level::GameLevelLoadManager>();
    loader.gameLevelDatas = catalogue.levels;
    loader.levelManager = levelManager;
    auto& attention = levelObject.AddComponent<Level::AttentionCall>();
    attention.levelLoader = loader;
    for (const auto& [kind, identity] : catalogue.catchableKinds) {
        // A kind without a call is left out, not added with a null clip: with three kinds and
        // calls for two of them, the list gets two entries.
        if (const auto call = sounds.calls.find(kind); call != sounds.calls.end()) {
            attention.calls.push_back({identity, call->second});
        }
    }

    auto& pawPrints = levelObject.AddComponent<Level::PawPrintRecorder>();
    pawPrints.levelManager = levelManager;
    pawPrints.background = background;

    // Filled by position, so the order must match the fields of GameplayObjects. They are
    // references to components the world holds, not copies.
    return {playField, levelManager, loader, pawPrints};
}

} // namespace Game::Authoring
