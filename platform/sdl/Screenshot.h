#pragma once

#include <filesystem>

namespace Engine::Sdl {

class Window;

/// Saves the game's picture as last drawn (call before Present) as a PNG,
/// one pixel per window pixel, bars left out. False, logged, on failure.
bool SaveScreenshot(const Window& window, const std::filesystem::path& file);

} // namespace Engine::Sdl
