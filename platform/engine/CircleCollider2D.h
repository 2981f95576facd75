#pragma once

#include "platform/engine/Collider2D.h"

namespace Engine {

/// A disc of `radius` around the offset.
class CircleCollider2D final : public Collider2D {
public:
    // Authored.
    float radius = 0.5f;

protected:
    bool ContainsLocalPoint(Vector2 point) const override;
    float Reach() const override;
};

} // namespace Engine
