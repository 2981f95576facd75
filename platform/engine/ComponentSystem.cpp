/*
 * Ties a system to the World whose components it steps.
 */
#include "platform/engine/ComponentSystem.h"

#include "platform/engine/World.h"

namespace Engine {

ComponentSystem::ComponentSystem(World& world) : world_(world), transforms_(world.Transforms()) {}

} // namespace Engine
