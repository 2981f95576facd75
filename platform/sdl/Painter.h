#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/sdl/Colour.h"
#include "platform/sdl/Picture.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextStyle.h"

#include <SDL.h>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

class Letterbox;
class Window;

/// Draws in game pixels (origin bottom-left, y up) whatever the window's
/// size: every call goes through the window's letterbox. The layers of a
/// frame (sprites, the UI canvas, overlays) all draw through it.
class Painter {
public:
    Painter(const Window& window, TextRenderer& text);

    SDL_Renderer* Renderer() const;
    const Letterbox& Box() const;
    TextRenderer& Text() const { return text_; }

    void FillRect(Rect area, Colour colour);
    /// The same as FillRect, for a translucent fill over which an opaque
    /// fill of `covered` is drawn later in the frame: the pixels surely
    /// under that one are left out (blending them in software costs as
    /// much as the rest of a frame). All of `area` unless it lies on whole
    /// pixels of the window.
    void FillRectUnder(Rect area, Rect covered, Colour colour);
    /// A picture centred on `centre`, `size` game pixels large (a negative
    /// size mirrors it), turned `degrees` counter-clockwise, tinted.
    void DrawPicture(const Picture& picture, Vector2 centre, Vector2 size, float degrees,
                     Colour tint = Colour::White());
    /// The `part` of a picture (fractions of it, (0, 0, 1, 1) is all of it,
    /// y up as in the game) stretched over `area`: filled bars, sliders;
    /// `mirrored`, turned left to right in it.
    void DrawPicturePart(const Picture& picture, Rect part, Rect area, Colour tint = Colour::White(),
                         bool mirrored = false);
    /// The part of a picture stretched over `area` that a hand sweeps from
    /// twelve o'clock clockwise through `fraction` (0..1) of a turn.
    void DrawPictureSwept(const Picture& picture, Rect area, float fraction, Colour tint = Colour::White());
    /// Text inside `area`: across as the style aligns it, up and down as
    /// `vertical` says. Sizes in the style are game pixels; the text is set
    /// at the window's own scale so it stays sharp.
    void DrawText(std::string_view text, const TextStyle& style, Rect area,
                  VerticalAlignment vertical = VerticalAlignment::Middle);
    /// Has the texts that DrawText is about to draw in these styles set
    /// ahead, while what lies under them is drawn (TextRenderer::SetAhead);
    /// the styles are turned to the window's scale in place.
    void SetTextsAhead(std::vector<TextRenderer::Request>& texts);
    /// What is drawn from now on shows only inside `area` (game pixels) of
    /// the game's picture; nothing: the whole picture again.
    void ClipTo(const std::optional<Rect>& area);

private:
    /// The style at the window's own scale; nothing for a minimised window.
    std::optional<TextStyle> OutputStyle(const TextStyle& style) const;

    const Window& window_;
    TextRenderer& text_;
};

} // namespace Engine::Sdl
