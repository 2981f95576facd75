#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Game::Mechanics::GamePlay {

/// A spawn zone: the unit square (-0.5..0.5 on both axes) of the `box`
/// object's local space, so the box's scale is the zone's size and its
/// position the zone's centre.
class RectGamePlace final : public Engine::Component {
public:
    // Authored: the box object; it moves with this zone's object (it is
    // that object or a child of it).
    Engine::Ref<Engine::GameObject> box;

    /// A uniformly random point of the zone, in world units.
    Engine::Vector2 GetRandomPointInPlace() const;
};

} // namespace Game::Mechanics::GamePlay
