#pragma once

namespace Engine {

/// The game's screen in pixels, as the backend measured it.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
    bool operator==(const ScreenSize&) const = default;
};

} // namespace Engine
