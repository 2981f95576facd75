#include "platform/engine/BoxCollider2D.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::ContainsLocalPoint(Vector2 point) const {
    return std::fabs(point.x) <= size.x * 0.5f && std::fabs(point.y) <= size.y * 0.5f;
}

} // namespace Engine
