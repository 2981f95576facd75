#pragma once

namespace Engine {

/// How far in from each edge of the screen the part clear of notches,
/// rounded corners and the system's bars begins, in screen pixels.
struct ScreenInsets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const ScreenInsets&) const = default;
};

} // namespace Engine
