/*
 * Turns the UI's draw list into Painter calls. Prepare collects the frame's elements and names
 * their pictures to the texture cache; Draw works from that same list, so Prepare has to run
 * before it in each frame. Draw first hands over the labels to be set ahead, then walks the list
 * in order, so later elements land on top. ShownStyle decides both which labels are set ahead and
 * how they are drawn, which keeps the two requests identical.
 */
#include "platform/sdl/UiLayer.h"

#include "platform/sdl/Painter.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamped first, so values outside 0 to 1 cannot wrap in the byte: 1.2 gives 255, and 0.5
    // gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

TextAlignment Across(UI::TextAnchor anchor) {
    const float x = UI::AnchorFractions(anchor).x;
    return x < 0.25f ? TextAlignment::Left : x > 0.75f ? TextAlignment::Right : TextAlignment::Center;
}

VerticalAlignment UpAndDown(UI::TextAnchor anchor) {
    const float y = UI::AnchorFractions(anchor).y;
    // The fraction grows upwards: 1 is the top, 0.5 the middle and 0 the bottom.
    return y > 0.75f ? VerticalAlignment::Top : y < 0.25f ? VerticalAlignment::Bottom : VerticalAlignment::Middle;
}

bool IsEmpty(const Rect& rect) {
    // Written as a negation so that a NaN size counts as empty too.
    return !(rect.width > 0.0f && rect.height > 0.0f);
}

} // namespace

Colour UiLayer::ToColour(UI::Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

FontChoice UiLayer::ToFontChoice(const UI::FontAsset* font) {
    FontChoice choice;
    // Without a font the choice stays empty, and the text takes its faces by character alone.
    if (font) {
        choice.family = font->family;
        choice.file = font->file;
        choice.faceIndex = font->faceIndex;
    }
    return choice;
}

void UiLayer::Prepare(World& world) {
    elements_ = UI::CollectDrawList(world);
    for (const UI::UiElement& element : elements_) {
        if (!element.image) {
            continue;
        }
        // DrawImage picks its sprite by the same call, so the picture named here is the one it
        // will ask for.
        if (const SpriteAsset& sprite = element.image->SpriteFor(element.landscape); sprite && !sprite->path.empty()) {
            pictures_.WillDraw(sprite->path);
        }
    }
}

void UiLayer::SetLabelsAhead(Painter& painter) {
    labels_.clear();
    for (const UI::UiElement& element : elements_) {
        if (element.text) {
            if (std::optional<TextStyle> style = ShownStyle(element)) {
                labels_.push_back({element.text->text, std::move(*style)});
            }
        }
    }
    painter.SetTextsAhead(labels_);
}

void UiLayer::Draw(Painter& painter, World&) {
    SetLabelsAhead(painter);
    bool clipped = false;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const UI::UiElement& element = elements_[i];
        // Also called for the first unclipped element after a clipped one, to lift the clip. For
        // clips A, none, none the painter is told A, then none, then nothing more.
        if (element.clip || clipped) {
            painter.ClipTo(element.clip);
            clipped = element.clip.has_value();
        }
        if (element.image) {
            DrawImage(painter, i);
        } else if (element.text) {
            DrawLabel(painter, element);
        }
    }
    // A clip on the last element must not reach whatever is drawn after this layer.
    if (clipped) {
        painter.ClipTo(std::nullopt);
    }
}

bool UiLayer::IsOpaqueFill(const UI::UiElement& element) const {
    // Anything that may leave part of its visible rectangle uncovered is ruled out: a clip can cut
    // it, a radial image is swept, and an alpha below 255 lets the background through.
    if (!element.image || element.clip || element.image->type == UI::Image::Type::Radial ||
        IsEmpty(element.visibleRect) || ToColour(element.color).a != 255) {
        return false;
    }
    const SpriteAsset& sprite = element.image->SpriteFor(element.landscape);
    // A picture may have transparent parts, so an element that names one never counts, even if it
    // fails to load and is drawn plain.
    return !sprite || sprite->path.empty();
}

const UI::UiElement* UiLayer::CoveredLater(std::size_t index) const {
    const Rect& area = elements_[index].visibleRect;
    for (std::size_t i = index + 1; i < elements_.size(); ++i) {
        const UI::UiElement& later = elements_[i];
        // A partial overlap is enough, since the caller leaves out only the shared area. Elements
        // between the two are hidden there as well, because the fill is drawn after them.
        if (IsOpaqueFill(later) && !IsEmpty(UI::Intersection(area, later.visibleRect))) {
            return &later;
        }
    }
    return nullptr;
}

void UiLayer::DrawImage(Painter& painter, std::size_t index) {
    const UI::UiElement& element = elements_[index];
    const Colour colour = ToColour(element.color);
    if (colour.a == 0 || IsEmpty(element.visibleRect)) {
        return; // an invisible hit area, or a bar at zero
    }
    const UI::Image& image = *element.image;
    const SpriteAsset& sprite = image.SpriteFor(element.landscape);
    // Null for no sprite, an empty path or a picture that could not be loaded; all three are
    // treated alike below.
    const Picture* picture = sprite && !sprite->path.empty() ? pictures_.Get(sprite->path) : nullptr;
    // A radial image without its picture draws nothing, whereas other types fall back to a plain
    // rectangle.
    if (image.type == UI::Image::Type::Radial) {
        if (picture) {
            painter.DrawPictureSwept(*picture, element.rect, image.fillAmount, colour);
        }
        return;
    }
    if (!picture) {
        // A shade under a panel: what the panel covers need not be blended.
        const UI::UiElement* panel = colour.a < 255 && !element.clip ? CoveredLater(index) : nullptr;
        // The search is made only for translucent, unclipped fills; an opaque one has no blending
        // to save.
        if (panel) {
            painter.FillRectUnder(element.visibleRect, panel->visibleRect, colour);
        } else {
            painter.FillRect(element.visibleRect, colour);
        }
        return;
    }
    // A filled image shows the left part of its picture over the left part
    // of its rectangle: a bar that empties is cropped, not squashed. Read
    // from the right it fills from the right: the picture's right part, or,
    // drawn as its mirror image, its left part turned round.
    const float shown = IsEmpty(element.rect) ? 1.0f : element.visibleRect.width / element.rect.width;
    // With 50 of 200 pixels visible, `shown` is 0.25. Mirrored but not turned, the part runs from
    // 0.75 to 1; turned, it runs from 0 to 0.25 and is flipped when drawn.
    const bool turned = element.mirrored && image.mirrorsInRightToLeft;
    const bool fromTheRight = element.mirrored && !turned;
    painter.DrawPicturePart(*picture, {fromTheRight ? 1.0f - shown : 0.0f, 0.0f, shown, 1.0f}, element.visibleRect,
                            colour, turned);
}

TextStyle UiLayer::LabelStyle(const UI::UiElement& element, const std::string& language) {
    const UI::Text& label = *element.text;
    TextStyle style;
    style.font = ToFontChoice(label.font.get());
    style.language = language;
    // A font size of 24 at a pixel scale of 1.5 gives 36; tiny results are held at 1 pixel.
    style.size = std::max(1, static_cast<int>(std::lround(label.fontSize * element.pixelScale)));
    style.bold = label.fontStyle == UI::FontStyle::Bold || label.fontStyle == UI::FontStyle::BoldAndItalic;
    style.italic = label.fontStyle == UI::FontStyle::Italic || label.fontStyle == UI::FontStyle::BoldAndItalic;
    style.colour = ToColour(element.color);
    style.alignment = Across(label.alignment);
    if (element.mirrored && style.alignment != TextAlignment::Center) {
        style.alignment = style.alignment == TextAlignment::Left ? TextAlignment::Right : TextAlignment::Left;
    }
    // Rounded down so the box never exceeds the rectangle: 199.8 gives 199. The wrap width below
    // reuses it, so wrapping and fitting agree.
    style.boxWidth = static_cast<int>(std::floor(element.rect.width));
    style.boxHeight = static_cast<int>(std::floor(element.rect.height));
    style.wrapWidth = label.wrap ? style.boxWidth : 0;
    return style;
}

// Expects an element that has a text; it is dereferenced unchecked.
std::optional<TextStyle> UiLayer::ShownStyle(const UI::UiElement& element) const {
    if (element.text->text.empty() || IsEmpty(element.rect)) {
        return std::nullopt;
    }
    TextStyle style = LabelStyle(element, language_);
    // Tested after conversion to a byte, so an alpha of 0.001, which rounds to 0, is dropped as
    // well.
    if (style.colour.a == 0) {
        return std::nullopt;
    }
    return style;
}

void UiLayer::DrawLabel(Painter& painter, const UI::UiElement& element) const {
    if (const std::optional<TextStyle> style = ShownStyle(element)) {
        // The vertical anchor travels beside the style because it moves the text without changing
        // its picture.
        painter.DrawText(element.text->text, *style, element.rect, UpAndDown(element.text->alignment));
    }
}

} // namespace Engine::Sdl
