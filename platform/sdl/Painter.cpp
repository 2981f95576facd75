/*
 * Turns drawing calls in game pixels into SDL calls in output pixels. Each area or point passes
 * through the window's letterbox, which scales it and flips y, before it reaches the renderer.
 * Text goes a different way: its style is scaled first, the text renderer sets it at that size,
 * and the result is copied without stretching. The painter holds only references, so the window
 * and text renderer must outlive it.
 */
#include "platform/sdl/Painter.h"

#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Sdl {
namespace {

// The modulation stays on the texture after the draw, so a picture shared by several draws needs
// it set again before each copy.
void Tint(const Picture& picture, Colour tint) {
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, tint.a);
}

SDL_FRect ToSdl(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

Painter::Painter(const Window& window, TextRenderer& text) : window_(window), text_(text) {}

SDL_Renderer* Painter::Renderer() const {
    return window_.Renderer();
}
const Letterbox& Painter::Box() const {
    return window_.Box();
}

void Painter::FillRect(Rect area, Colour colour) {
    const SDL_FRect output = ToSdl(Box().GameToOutput(area));
    SDL_SetRenderDrawColor(Renderer(), colour.r, colour.g, colour.b, colour.a);
    // An opaque fill replaces what is there: no blending (costly in software).
    SDL_SetRenderDrawBlendMode(Renderer(), colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(Renderer(), &output);
    // The blend mode is the renderer's own state; it is left at blending for whatever is filled
    // next.
    SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
}

void Painter::FillRectUnder(Rect area, Rect covered, Colour colour) {
    const Rect output = Box().GameToOutput(area);
    const Rect hole = Box().GameToOutput(covered);
    // Scaling leaves small float errors, so an edge within a thousandth of a pixel counts as
    // whole. With any edge further off, the plain fill is used, as its partly covered pixels
    // depend on the renderer.
    const auto whole = [](float value) { return std::fabs(value - std::round(value)) < 1e-3f; };
    if (!whole(output.x) || !whole(output.y) || !whole(output.XMax()) || !whole(output.YMax())) {
        FillRect(area, colour);
        return;
    }
    // Whole pixels: those inside the hole's edges are covered by any
    // renderer's rule; the area's own pixels are the same either way.
    const float left = std::round(output.x);
    const float top = std::round(output.y);
    const float right = std::round(output.XMax());
    const float bottom = std::round(output.YMax());
    // The hole is shrunk to pixels that are certainly covered. Edges at 10.4 and 20.6 become 11
    // and 19, so pixels 11 to 18 are left out and the doubtful ones at both ends are still
    // painted. Clamping keeps the hole inside the area and its far edge no less than its near one;
    // a hole that misses the area shrinks to nothing and the parts fill the whole area.
    const float holeLeft = std::clamp(std::ceil(hole.x), left, right);
    const float holeTop = std::clamp(std::ceil(hole.y), top, bottom);
    const float holeRight = std::clamp(std::floor(hole.XMax()) - 1.0f, holeLeft, right);
    const float holeBottom = std::clamp(std::floor(hole.YMax()) - 1.0f, holeTop, bottom);
    // Top and bottom strips span the full width, and the side strips only the height between them.
    // They must not overlap, as a translucent colour would be blended twice there.
    const SDL_FRect parts[] = {
        {left, top, right - left, holeTop - top},
        {left, holeBottom, right - left, bottom - holeBottom},
        {left, holeTop, holeLeft - left, holeBottom - holeTop},
        {holeRight, holeTop, right - holeRight, holeBottom - holeTop},
    };
    SDL_SetRenderDrawColor(Renderer(), colour.r, colour.g, colour.b, colour.a);
    SDL_SetRenderDrawBlendMode(Renderer(), colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const SDL_FRect& part : parts) {
        if (part.w > 0.0f && part.h > 0.0f) {
            SDL_RenderFillRectF(Renderer(), &part);
        }
    }
    SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
}

void Painter::DrawPicture(const Picture& picture, Vector2 centre, Vector2 size, float degrees, Colour tint) {
    const Vector2 at = Box().GameToOutput(centre);
    const float width = std::fabs(size.x) * Box().Scale();
    const float height = std::fabs(size.y) * Box().Scale();
    // The turn is about the middle of this rectangle, so the centre stays put at any angle.
    // Mirroring is taken from the sign of the size, which is why the width and height are
    // absolute.
    const SDL_FRect output{at.x - width * 0.5f, at.y - height * 0.5f, width, height};
    const int flip = (size.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    Tint(picture, tint);
    // SDL turns clockwise on a y-down screen; the game turns counter-clockwise.
    SDL_RenderCopyExF(Renderer(), picture.texture, nullptr, &output, -static_cast<double>(degrees), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Cuts the source in whole texture pixels. The part's y runs up and the texture's runs down, so
// its upper edge gives the top row: in a picture 100 high, a part from 0.25 to 0.5 covers rows 50
// up to 75. Edges are rounded rather than sizes, so neighbouring parts meet without a gap or
// overlap.
void Painter::DrawPicturePart(const Picture& picture, Rect part, Rect area, Colour tint, bool mirrored) {
    const auto width = static_cast<float>(picture.width);
    const auto height = static_cast<float>(picture.height);
    const int left = static_cast<int>(std::lround(part.x * width));
    const int top = static_cast<int>(std::lround((1.0f - part.YMax()) * height));
    const SDL_Rect source{left, top, static_cast<int>(std::lround(part.XMax() * width)) - left,
                          static_cast<int>(std::lround((1.0f - part.y) * height)) - top};
    // A part too thin to cover one texture pixel draws nothing, such as a bar that is almost
    // empty.
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    const SDL_FRect output = ToSdl(Box().GameToOutput(area));
    Tint(picture, tint);
    SDL_RenderCopyExF(Renderer(), picture.texture, &source, &output, 0.0, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Painter::DrawPictureSwept(const Picture& picture, Rect area, float fraction, Colour tint) {
    constexpr int kStepsPerTurn = 72;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Rounded up, so any fraction above zero gets at least one slice: a quarter turn takes 18, a
    // hundredth takes 1.
    const int steps = static_cast<int>(std::ceil(fraction * kStepsPerTurn));
    if (steps == 0) {
        return;
    }
    const Rect output = Box().GameToOutput(area);
    const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
    // A fan from the middle to points on the rectangle's edge, the picture
    // pinned to the rectangle (texture fractions, y down as SDL's).
    const auto at = [&](float u, float v) {
        return SDL_Vertex{{output.x + u * output.width, output.y + v * output.height}, colour, {u, v}};
    };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2.0f * 3.14159265f;
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle); // up on screen is down in SDL
        // Stretches the direction until it meets the edge of the unit square. A quarter turn gives
        // (1, 0), reach 0.5 and the point (1, 0.5); an eighth gives reach 0.707 and the corner (1,
        // 0). The larger of the two is never below about 0.7, so the division is sound.
        const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return at(0.5f + dx * reach, 0.5f + dy * reach);
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) * 3);
    for (int step = 0; step < steps; ++step) {
        // The slices share the fraction evenly, so the last one ends exactly on it.
        const float from = fraction * static_cast<float>(step) / static_cast<float>(steps);
        const float to = fraction * static_cast<float>(step + 1) / static_cast<float>(steps);
        vertices.push_back(at(0.5f, 0.5f));
        vertices.push_back(onEdge(from));
        vertices.push_back(onEdge(to));
    }
    // The tint travels in the vertices' colours, so the texture's own modulation is put back to
    // plain.
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderGeometry(Renderer(), picture.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Painter::ClipTo(const std::optional<Rect>& area) {
    window_.ClipTo(area ? std::optional<Rect>(Box().GameToOutput(*area)) : std::nullopt);
}

std::optional<TextStyle> Painter::OutputStyle(const TextStyle& style) const {
    const float scale = Box().Scale();
    if (scale <= 0.0f) {
        return std::nullopt; // a minimised window
    }
    TextStyle scaled = style;
    // The font size is rounded to the nearest pixel but never below 1. Widths and heights are
    // rounded down, so text is not set wider than its box: at scale 0.75 a size of 30 becomes 23
    // and a box of 101 becomes 75.
    scaled.size = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * scale)));
    auto toOutput = [scale](int pixels) { return static_cast<int>(std::floor(static_cast<float>(pixels) * scale)); };
    scaled.wrapWidth = toOutput(style.wrapWidth);
    scaled.boxWidth = toOutput(style.boxWidth);
    scaled.boxHeight = toOutput(style.boxHeight);
    return scaled;
}

void Painter::SetTextsAhead(std::vector<TextRenderer::Request>& texts) {
    for (TextRenderer::Request& request : texts) {
        if (std::optional<TextStyle> scaled = OutputStyle(request.style)) {
            request.style = std::move(*scaled);
        } else {
            // The scale is the same for every request, so this happens at the first one, before
            // any style has been changed.
            return;
        }
    }
    // These styles went through the same OutputStyle as in DrawText, so both ask the text renderer
    // for the same sizes.
    text_.SetAhead(texts);
}

void Painter::DrawText(std::string_view text, const TextStyle& style, Rect area, VerticalAlignment vertical) {
    const std::optional<TextStyle> scaled = OutputStyle(style);
    if (!scaled) {
        return;
    }
    const Picture* picture = text_.Render(text, *scaled);
    if (!picture) {
        return;
    }
    const Rect box = Box().GameToOutput(area);
    const auto width = static_cast<float>(picture->width);
    const auto height = static_cast<float>(picture->height);
    // Text larger than its box is not shrunk: centred, it hangs over both sides equally, so 120
    // pixels in a box of 100 start 10 to its left.
    float x = box.x;
    if (style.alignment == TextAlignment::Center) {
        x += (box.width - width) * 0.5f;
    } else if (style.alignment == TextAlignment::Right) {
        x += box.width - width;
    }
    float y = box.y;
    if (vertical == VerticalAlignment::Middle) {
        y += (box.height - height) * 0.5f;
    } else if (vertical == VerticalAlignment::Bottom) {
        y += box.height - height;
    }
    // Whole pixels keep the glyphs crisp.
    const SDL_FRect output{std::round(x), std::round(y), width, height};
    SDL_RenderCopyF(Renderer(), picture->texture, nullptr, &output);
}

} // namespace Engine::Sdl
