#pragma once

#include <cstdint>

namespace Engine::Sdl {

/// An 8-bit RGBA colour, as the renderer takes it.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Colour White() { return {255, 255, 255, 255}; }
    static constexpr Colour Black() { return {0, 0, 0, 255}; }
    constexpr bool operator==(const Colour&) const = default;
};

} // namespace Engine::Sdl
