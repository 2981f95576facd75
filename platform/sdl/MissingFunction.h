#pragma once

#include "platform/engine/LateLibrary.h"

#include <SDL.h>

namespace Engine::Sdl {

/// What a forwarder of an SDL library opened late returns when its function
/// is missing: `failed`, with SDL's error saying why.
template <class Result>
Result MissingFrom(const LateLibrary& library, Result failed) {
    SDL_SetError("%s could not be loaded", library.File());
    return failed;
}

} // namespace Engine::Sdl
