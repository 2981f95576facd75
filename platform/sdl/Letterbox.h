#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"

namespace Engine::Sdl {

/// Fits the game's screen into an output of any size: scaled evenly and
/// centred, the rest left as bars. The window uses it from its points (the
/// game's screen) to its pixels, which have the same shape but for
/// rounding, so its bars are under a pixel. Game positions have the origin
/// at the bottom-left and y up (the engine's); output positions are pixels
/// with the origin at the top-left and y down (SDL's).
class Letterbox {
public:
    Letterbox() = default;
    Letterbox(ScreenSize game, ScreenSize output);

    ScreenSize Game() const { return game_; }
    ScreenSize Output() const { return output_; }
    /// Output pixels per game pixel.
    float Scale() const { return scale_; }
    /// Where the game's picture lies in the output (top-left origin).
    Rect Viewport() const { return viewport_; }

    Vector2 GameToOutput(Vector2 game) const;
    Vector2 OutputToGame(Vector2 output) const;
    /// A rectangle of game pixels (bottom-left corner) as output pixels
    /// (top-left corner).
    Rect GameToOutput(Rect game) const;
    bool Contains(Vector2 game) const;
    Vector2 ClampToGame(Vector2 game) const;

private:
    ScreenSize game_;
    ScreenSize output_;
    float scale_ = 1.0f;
    Rect viewport_{0.0f, 0.0f, 1080.0f, 1920.0f};
};

} // namespace Engine::Sdl
