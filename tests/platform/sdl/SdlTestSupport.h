#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/World.h"
#include "platform/sdl/Colour.h"
#include "platform/sdl/Handles.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace Testing {

/// Points SDL at its offscreen video driver and the dummy sound device
/// (before SDL starts), so the tests draw and play without a display.
void UseOffscreenSdl();

/// An RGBA32 picture whose pixel (x, y), counted from the top-left, is colourAt(x, y).
Engine::Sdl::SurfacePtr MakePicture(int width, int height,
                                    const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt);
/// Writes that picture as a PNG.
void WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt);
/// Writes that picture as the build bakes one (QOI, three channels when opaque).
void WriteQoi(const std::filesystem::path& file, int width, int height,
              const std::function<Engine::Sdl::Colour(int x, int y)>& colourAt);
/// A short mono WAV of silence.
void WriteWav(const std::filesystem::path& file, double seconds);

/// A key press as SDL reports it, with the modifier keys held.
SDL_Event KeyDown(SDL_Keycode code, Uint16 modifiers = KMOD_NONE);

Engine::Sdl::Colour PixelAt(const SDL_Surface& surface, int x, int y);
/// Pixels whose alpha is above zero.
int InkedPixels(const SDL_Surface& surface);

} // namespace Testing

namespace Engine {
inline void PrintTo(const Vector2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace Engine

namespace Engine::Sdl {
inline void PrintTo(const Colour& colour, std::ostream* out) {
    *out << "rgba(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ", " << int{colour.a} << ")";
}
} // namespace Engine::Sdl
