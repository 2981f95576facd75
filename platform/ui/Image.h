#pragma once

#include "platform/engine/Sprite.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace Engine::UI {

/// A picture stretched over its rectangle, tinted by its colour. Without a
/// sprite, or while the sprite's picture cannot be loaded, it is a plain
/// rectangle of its colour (a radial one is then not drawn at all).
class Image final : public Graphic {
public:
    /// Filled: the left part of the picture (the right part on a
    /// right-to-left canvas, where a bar fills from the right); Radial: the
    /// part swept clockwise from twelve o'clock around its middle (a ring
    /// that fills); Stamped: the whole picture, small, at each of `stamps`
    /// (prints over a picture beneath), never mirrored: the places are the
    /// picture's.
    enum class Type { Simple, Filled, Radial, Stamped };

    /// One place a Stamped image draws its picture: the stamp's middle, 0
    /// to 1 across the rectangle from its bottom-left corner, and how
    /// opaque it is there.
    struct Stamp {
        Vector2 at;
        float opacity = 1.0f;
    };

    // Authored.
    SpriteAsset sprite;
    /// Drawn instead on a landscape screen, when set (a wide panel's own
    /// picture, so that its rounded corners keep their shape).
    SpriteAsset landscapeSprite;
    Type type = Type::Simple;
    /// For a Filled or Radial image: the part shown, 0..1.
    float fillAmount = 1.0f;
    /// For a Stamped image: where its picture goes, drawn in this order.
    std::vector<Stamp> stamps;
    /// For a Stamped image: a stamp's side (square), as a fraction of the
    /// rectangle's width.
    float stampSize = 0.05f;
    /// Drawn as its mirror image on a right-to-left canvas: a picture that
    /// shows a way round (a switch, whose knob stands at the reader's far
    /// end when on). Others keep their pictures as drawn.
    bool mirrorsInRightToLeft = false;

    /// The part of `rect` a Filled image covers (all of it for Simple).
    float VisibleFraction() const;
    /// The picture drawn on a screen of that shape.
    const SpriteAsset& SpriteFor(bool landscape) const {
        return landscape && landscapeSprite ? landscapeSprite : sprite;
    }
};

} // namespace Engine::UI
