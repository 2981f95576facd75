#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace Engine {

/// The base of 2-D collision shapes: an area of the plane carried by its
/// object's transform. The shape is given in the object's local space
/// (centred on `offset`), so the object's position, rotation and scale, and
/// those of its parents, all act on it; a circle on a stretched object is
/// an ellipse.
class Collider2D : public Component {
public:
    // Authored: where the shape's centre is, in the object's local space.
    Vector2 offset;

    /// Whether the world point lies inside the shape (edges included). A
    /// collider whose object is inactive, or whose transform squashes the
    /// plane flat (a scale of 0), contains nothing.
    bool OverlapPoint(Vector2 worldPoint) const {
        if (!IsEnabled() || GetGameObject().IsDestroying()) {
            return false;
        }
        // Most points tested are nowhere near: turned away here, cheaply.
        return GetGameObject().GetTransform().MayBeWithin(worldPoint, ReachFromOrigin()) && OverlapInFrame(worldPoint);
    }

    /// How far the shape reaches from its object's origin, at most, in the
    /// object's own frame (infinity when not worth knowing): a point surely
    /// farther than that is outside.
    float ReachFromOrigin() const { return offset == Vector2{} ? Reach() : offset.Length() + Reach(); }

protected:
    /// The test itself, for a point in the shape's own frame (offset taken off).
    virtual bool ContainsLocalPoint(Vector2 point) const = 0;
    /// How far the shape reaches from its centre, at most, in its own
    /// frame; infinity when not worth knowing. Points surely beyond it are
    /// turned away before the exact test.
    virtual float Reach() const = 0;

private:
    /// The exact test, in the shape's frame.
    bool OverlapInFrame(Vector2 worldPoint) const;
};

} // namespace Engine
