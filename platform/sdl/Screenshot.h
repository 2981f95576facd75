#pragma once

#include <filesystem>

namespace Engine::Sdl {

class Window;

/// Saves the game's picture as last drawn (call before Present) as an
/// 8-bit RGB PNG, bars left out: one pixel per window pixel, or `scale`
/// times as many each way (smoothly, 0.5 averages each 2 x 2 block). False,
/// logged, on failure.
[[nodiscard]] bool SaveScreenshot(const Window& window, const std::filesystem::path& file, float scale = 1.0f);

} // namespace Engine::Sdl
