#pragma once

#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"

namespace Engine::UI {

/// A picture stretched over its rectangle, tinted by its colour. Without a
/// sprite, or while the sprite's picture cannot be loaded, it is a plain
/// rectangle of its colour.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };

    // Authored.
    SpriteAsset sprite;
    Type type = Type::Simple;
    /// For a Filled image: the part shown, from the left edge, 0..1.
    float fillAmount = 1.0f;

    /// The part of `rect` a Filled image covers (all of it for Simple).
    float VisibleFraction() const;
};

} // namespace Engine::UI
