#pragma once

namespace Engine {
class World;
}

namespace Game {

/// Plays the start of the game without a window: the splash, the level
/// choice, one short timed play of the first level and its end. Returns the
/// process exit code.
int RunHeadlessStartup(Engine::World& world);

} // namespace Game
