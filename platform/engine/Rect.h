#pragma once

namespace Engine {

/// An axis-aligned rectangle: (x, y) is the corner with the smallest
/// coordinates, so the right edge is x + width and the top edge y + height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
