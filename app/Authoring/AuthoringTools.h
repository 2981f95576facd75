#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Game::Authoring {

/// A new object under `parent`.
inline Engine::GameObject& Child(Engine::World& world, Engine::GameObject& parent, const char* name) {
    return world.CreateObject(name, &parent.GetTransform());
}

} // namespace Game::Authoring
