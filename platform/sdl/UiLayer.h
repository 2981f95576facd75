#pragma once

#include "platform/sdl/Colour.h"
#include "platform/sdl/DrawLayer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextStyle.h"
#include "platform/ui/Color.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/FontAsset.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdl {

class TextureCache;

/// Draws the UI canvases over the sprites: every element of the frame's
/// draw list, back to front. An image is its picture stretched over its
/// rectangle (a filled one cropped to its fill, not squashed), or a plain
/// rectangle of its colour while it has no picture; a label is set in its
/// font, size and colour, aligned in its rectangle as its anchor says. The
/// colours are the draw list's, so a pressed or unavailable control shows
/// its state. A label too big for its rectangle wraps (where it may) and
/// shrinks until it fits.
class UiLayer final : public DrawLayer {
public:
    explicit UiLayer(TextureCache& pictures) : pictures_(pictures) {}

    /// The interface language (BCP 47): picks the faces of Han characters.
    void SetLanguage(std::string language) { language_ = std::move(language); }
    const std::string& Language() const { return language_; }

    void Prepare(World& world) override;
    void Draw(Painter& painter, World& world) override;

    static Colour ToColour(UI::Color color);
    static FontChoice ToFontChoice(const UI::FontAsset* font);
    /// How a label of the draw list is set, in game pixels: its font, size
    /// and colour, its alignment (left and right swapped where it is laid
    /// out mirrored) and its rectangle as the box it must fit, wrapping at
    /// its width when the label wraps.
    static TextStyle LabelStyle(const UI::UiElement& element, const std::string& language);

private:
    void DrawImage(Painter& painter, std::size_t index);
    /// A plain rectangle of an opaque colour, drawn over whatever is under it.
    bool IsOpaqueFill(const UI::UiElement& element) const;
    /// The first opaque fill after element `index` that covers part of it, if any.
    const UI::UiElement* CoveredLater(std::size_t index) const;
    void DrawLabel(Painter& painter, const UI::UiElement& element) const;
    /// The style of a label that shows; nothing for one that does not.
    std::optional<TextStyle> ShownStyle(const UI::UiElement& element) const;
    /// The frame's labels are set ahead while the pictures under them are drawn.
    void SetLabelsAhead(Painter& painter);

    TextureCache& pictures_;
    std::string language_ = "en";
    std::vector<UI::UiElement> elements_;       // this frame's, from Prepare
    std::vector<TextRenderer::Request> labels_; // kept between frames
};

} // namespace Engine::Sdl
