#pragma once

#include <filesystem>

namespace Engine {
class World;
}

namespace Game {

struct DesktopOptions;

/// Plays the game in a window, or offscreen when asked; without a display
/// (or when no window opens) it says so and runs the scripted start-up
/// instead. Loads the world's scene 0 itself, once the sound and drawing are
/// in place. Returns the process exit code.
int RunDesktop(Engine::World& world, const DesktopOptions& options, const std::filesystem::path& assetsFolder);

} // namespace Game
