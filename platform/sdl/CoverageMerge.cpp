/*
 * Lays one surface's pixels over another's, clipped to the target, by comparing top bytes and
 * copying the winner whole.
 */
#include "platform/sdl/CoverageMerge.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Engine::Sdl {

void MergeInto(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
    // Clips in source columns and rows: with x = -3 the copy starts at column 3, and 20 columns at
    // x = 90 in a 100-wide target end before column 10.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(source.w, target.w - x);
    const int bottom = std::min(source.h, target.h - y);
    for (int row = top; row < bottom; ++row) {
        const auto* from =
            static_cast<const unsigned char*>(source.pixels) + static_cast<std::ptrdiff_t>(row) * source.pitch;
        auto* to = static_cast<unsigned char*>(target.pixels) + static_cast<std::ptrdiff_t>(row + y) * target.pitch;
        for (int column = left; column < right; ++column) {
            Uint32 pixel = 0;
            Uint32 under = 0;
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(column) * 4;
            const std::ptrdiff_t over = static_cast<std::ptrdiff_t>(column + x) * 4;
            std::memcpy(&pixel, from + at, 4);
            std::memcpy(&under, to + over, 4);
            // Both surfaces must hold four bytes a pixel with coverage in the top one; a tie keeps
            // the target's.
            if ((pixel >> 24) > (under >> 24)) {
                std::memcpy(to + over, &pixel, 4);
            }
        }
    }
}

} // namespace Engine::Sdl
