#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"

namespace Engine {

/// Shows a sprite in the world at its object's transform, centred on the
/// object's position, sized by the sprite's pixels per unit and the scale.
/// Higher sortingOrder draws on top.
class SpriteRenderer final : public Component {
public:
    SpriteAsset sprite;
    int sortingOrder = 0;
};

} // namespace Engine
