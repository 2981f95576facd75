/*
 * Tests points against a disc centred on the origin.
 */
#include "platform/engine/CircleCollider2D.h"

#include <cmath>

namespace Engine {

bool CircleCollider2D::ContainsLocalPoint(Vector2 point) const {
    // Comparing squares avoids a square root.
    return point.x * point.x + point.y * point.y <= radius * radius;
}

float CircleCollider2D::Reach() const {
    return std::fabs(radius);
}

} // namespace Engine
