#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <memory>

namespace Engine::Sdl {

/// Frees an SDL object with its own free function when the owner goes.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        if (object) {
            Free(object);
        }
    }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<&SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<&SDL_DestroyTexture>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<&TTF_CloseFont>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeWith<&Mix_FreeChunk>>;

} // namespace Engine::Sdl
