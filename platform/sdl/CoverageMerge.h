#pragma once

#include <SDL.h>

namespace Engine::Sdl {

/// Copies the coverage of `source` onto `target` at (x, y), keeping the
/// stronger of the two where pieces overlap. All pieces of one text share
/// one colour, so this is exact where plain alpha blending would darken the
/// edges against the transparent background. Rows are addressed in
/// ptrdiff_t: a wide picture's pitch times its height passes INT_MAX.
void MergeInto(SDL_Surface& target, const SDL_Surface& source, int x, int y);

} // namespace Engine::Sdl
