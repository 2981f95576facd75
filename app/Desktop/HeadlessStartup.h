#pragma once

namespace Engine {
class World;
}

namespace Game {

/// Plays the start of the game without a window: the splash, the level
/// choice, one short timed play of the first level in which a scripted paw
/// catches what it can, and its end (declining the x2 offer if one is
/// made), with the coins earned and the wallet's balance on the log. Returns the process exit code.
int RunHeadlessStartup(Engine::World& world);

} // namespace Game
