#pragma once

#include <SDL.h>

namespace Engine::Sdl {

/// A loaded picture: a texture and its size in pixels. Owned by the cache
/// or renderer that made it.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace Engine::Sdl
