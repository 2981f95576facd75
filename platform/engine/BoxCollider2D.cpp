/*
 * Tests points against a rectangle centred on the origin of its own frame.
 */
#include "platform/engine/BoxCollider2D.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::ContainsLocalPoint(Vector2 point) const {
    return std::fabs(point.x) <= size.x * 0.5f && std::fabs(point.y) <= size.y * 0.5f;
}

float BoxCollider2D::Reach() const {
    // Half the diagonal: 2.5 for 3 by 4.
    return 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
}

} // namespace Engine
