#pragma once

#include <filesystem>

namespace Engine {
class World;
}

namespace Game {

struct DesktopOptions;

/// A window can open here: there is a display (X11 or Wayland), or SDL's
/// video driver was chosen by hand.
bool HasDisplay();

/// The run the options ask for, as this machine can give it: without a
/// display, a script plays offscreen and a window becomes the demo (said on
/// the log).
DesktopOptions ForThisMachine(DesktopOptions options);

/// Plays the game with the desktop's screen services: in a window,
/// offscreen (`offscreen`), as the demo (`demo`) or a script (`script`), or
/// the scripted start-up without a window (`headless`). Loads the world's
/// scene 0 itself, once the drawing is in place. Pictures come from
/// `picturesFolder` (baked by the build) where it has them. Returns the
/// process exit code: 0, or 1 when no window could open, a script step
/// failed, or the demo did not reach the finish screen.
int RunDesktop(Engine::World& world, const DesktopOptions& options, const std::filesystem::path& assetsFolder,
               const std::filesystem::path& picturesFolder = {});

} // namespace Game
