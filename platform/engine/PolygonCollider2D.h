#pragma once

#include "platform/engine/Collider2D.h"

#include <vector>

namespace Engine {

/// A closed polygon through `points` (in order; the last joins the first),
/// convex or not. Inside is decided by the even-odd rule, so a polygon that
/// crosses itself has holes where it overlaps; points on an edge are inside.
class PolygonCollider2D final : public Collider2D {
public:
    // Authored: three or more corners; fewer contain nothing.
    std::vector<Vector2> points;

protected:
    bool ContainsLocalPoint(Vector2 point) const override;
    float Reach() const override;
};

} // namespace Engine
