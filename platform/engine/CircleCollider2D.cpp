#include "platform/engine/CircleCollider2D.h"

namespace Engine {

bool CircleCollider2D::ContainsLocalPoint(Vector2 point) const {
    return point.x * point.x + point.y * point.y <= radius * radius;
}

} // namespace Engine
