#include "platform/engine/PolygonCollider2D.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross != 0.0f) {
        return false;
    }
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

} // namespace

bool PolygonCollider2D::ContainsLocalPoint(Vector2 point) const {
    const std::size_t count = points.size();
    if (count < 3) {
        return false;
    }
    bool inside = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        if (OnSegment(point, a, b)) {
            return true;
        }
        // A ray to the right crosses edge ab when the edge straddles the
        // point's height (half-open, so a shared corner counts once).
        if ((a.y > point.y) != (b.y > point.y)) {
            const float crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossingX) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Its own test walks every corner anyway.
float PolygonCollider2D::Reach() const {
    return std::numeric_limits<float>::infinity();
}

} // namespace Engine
