#pragma once

#include <cmath>

namespace Engine {

/// The nearest whole number; a value exactly halfway between two goes to
/// the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as a game engine's
/// rounding does, so a slider at 2.5 picks step 2.
inline float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction > 0.5f) {
        return floor + 1.0f;
    }
    if (fraction < 0.5f) {
        return floor;
    }
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

} // namespace Engine
