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
    /// Filled: the left part of the picture; Radial: the part swept
    /// clockwise from twelve o'clock around its middle (a ring that fills);
    /// Stamped: the whole picture, small, at each of `stamps` (prints over
    /// a picture beneath), never mirrored: the places are the picture's.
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
    Type type = Type::Simple;
    /// For a Filled or Radial image: the part shown, 0..1.
    float fillAmount = 1.0f;
    /// For a Stamped image: where its picture goes, drawn in this order.
    std::vector<Stamp> stamps;
    /// For a Stamped image: a stamp's side (square), as a fraction of the
    /// rectangle's width.
    float stampSize = 0.05f;

    /// The part of `rect` a Filled image covers (all of it for Simple).
    float VisibleFraction() const;
};

} // namespace Engine::UI
