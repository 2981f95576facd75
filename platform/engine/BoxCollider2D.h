#pragma once

#include "platform/engine/Collider2D.h"

namespace Engine {

/// A rectangle of `size` (width, height) centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    // Authored.
    Vector2 size{1.0f, 1.0f};

protected:
    bool ContainsLocalPoint(Vector2 point) const override;
    float Reach() const override;
};

} // namespace Engine
