#pragma once

#include "platform/engine/Vector2.h"

namespace Engine::UI {

/// Where content sits inside a rectangle: text in its label, cells in a grid.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

} // namespace Engine::UI
