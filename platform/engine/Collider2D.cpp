#include "platform/engine/Collider2D.h"

#include "platform/engine/GameObject.h"

namespace Engine {

bool Collider2D::OverlapInFrame(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false; // no inverse: the whole shape is a line or a point
    }
    const Vector2 local = transform.InverseTransformPoint(Vector3(worldPoint)).XY();
    return ContainsLocalPoint(local - offset);
}

} // namespace Engine
