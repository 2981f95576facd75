/*
 * Turns the description of a catchable kind into a template whose function builds one complete
 * object per call. The picture, movement, collider and sound source all go on the same object, and
 * the catchable component is then pointed at them. The caller gets the pool component as its
 * handle to the whole object.
 */
#include "app/Authoring/CatchableTemplate.h"

#include "gameplay/CatchableObject.h"
#include "gameplay/MovementSystem.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PolygonCollider2D.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace Game::Authoring {
namespace {

using Mechanics::Pools::PoolObject;

// Above the background, below the screens.
constexpr int kCatchableSortingOrder = 10;

Engine::Collider2D& AddCollider(Engine::GameObject& object, const CatchableKind::Collider& shape) {
    switch (shape.type) {
    case CatchableKind::Collider::Type::Box: {
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.size = shape.size;
        return box;
    }
    case CatchableKind::Collider::Type::Polygon: {
        auto& polygon = object.AddComponent<Engine::PolygonCollider2D>();
        polygon.points = shape.points;
        return polygon;
    }
    // A circle is built after the switch, so a type value outside the three cases also ends up
    // with a circle and every path returns a collider.
    case CatchableKind::Collider::Type::Circle:
        break;
    }
    auto& circle = object.AddComponent<Engine::CircleCollider2D>();
    circle.radius = shape.radius;
    return circle;
}

} // namespace

Engine::Template<PoolObject> CatchableTemplate(const CatchableKind& kind, Engine::AudioClipAsset rustle) {
    // Both values are captured by copy, because the function can run long after the caller's
    // `kind` reference has ended.
    return {kind.kind, [kind, rustle](Engine::World& world, Engine::Transform* parent) -> PoolObject& {
                Engine::GameObject& object = world.CreateObject(kind.kind, parent);
                auto& picture = object.AddComponent<Engine::SpriteRenderer>();
                picture.sprite = kind.sprite;
                picture.sortingOrder = kCatchableSortingOrder;

                auto& poolObject = object.AddComponent<PoolObject>();
                auto& movement = object.AddComponent<Mechanics::GamePlay::MovementSystem>();
                // Assigning through the base class copies only the authored settings; the rest of
                // the movement component stays as it was constructed.
                static_cast<Mechanics::GamePlay::AuthoredMovement&>(movement) = kind.movement;
                movement.rustleSound = rustle;

                auto& catchable = object.AddComponent<Mechanics::GamePlay::CatchableObject>();
                catchable.movement = movement;
                // The collider's concrete class depends on the kind, so the catchable holds it
                // through the common base that AddCollider returns.
                catchable.objCollider = AddCollider(object, kind.collider);
                catchable.audioSource = object.AddComponent<Engine::AudioSource>();
                catchable.soundClips = kind.sounds;
                catchable.catchSound = kind.catchSound;
                catchable.soundDelayRange = kind.soundDelayRange;
                return poolObject;
            }};
}

} // namespace Game::Authoring
