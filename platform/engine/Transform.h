#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace Engine {

class GameObject;

/// Where a scene object is: position (with z for depth), rotation about the
/// axis out of the screen (degrees, counter-clockwise) and scale, each local
/// to the parent, plus the place in the hierarchy.
///
/// World values are composed through the parents as a 2-D affine transform,
/// so parents' rotation and non-uniform scale act on points exactly (a
/// rotated parent with a stretched child shears, as it should). z adds up
/// through the chain, scaled by the parents' z scale.
///
/// The world values are kept once computed, until a local value of the
/// object or of one of its parents changes (which marks it and everything
/// below it as changed), so reading them is cheap however deep the object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        MarkChanged();
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        MarkChanged();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        MarkChanged();
    }

    Vector3 Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vector3 worldPosition);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    /// The product of the scales down the chain (exact without rotated,
    /// non-uniformly scaled parents).
    Vector3 LossyScale() const;

    /// The local y axis in world space, unit length: the way the object faces.
    Vector2 Up() const;
    /// Rotates the object so that its up axis points along `direction`.
    void SetUp(Vector2 direction);

    Vector3 TransformPoint(Vector3 localPoint) const {
        RefreshMatrix();
        return world_.Apply(localPoint);
    }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const {
        RefreshMatrix();
        return world_.ApplyInverse(worldPoint);
    }
    /// False only when `worldPoint` is surely farther from the object's
    /// origin than `localDistance` measured in the object's own frame: a
    /// cheap test to spare an exact one. True whenever unsure (a strongly
    /// squashed or sheared frame, where the exact inverse rounds coarsely).
    bool MayBeWithin(Vector2 worldPoint, float localDistance) const {
        RefreshPlace();
        const float dx = worldPoint.x - origin_.x;
        const float dy = worldPoint.y - origin_.y;
        return !(dx * dx + dy * dy > localDistance * localDistance * reachScale_);
    }

    Transform* Parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: to the root). With
    /// `keepWorld` the object stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;

    // [a b tx]   x' = a x + b y + tx,   z' = z * zScale + tz
    // [c d ty]   y' = c x + d y + ty
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float zScale = 1, tz = 0;

        Affine Then(const Affine& inner) const;
        Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z * zScale + tz}; }
        Vector3 ApplyInverse(Vector3 p) const {
            const float determinant = a * d - b * c;
            if (determinant == 0.0f || zScale == 0.0f) {
                return {};
            }
            const float x = p.x - tx;
            const float y = p.y - ty;
            return {(d * x - b * y) / determinant, (a * y - c * x) / determinant, (p.z - tz) / zScale};
        }
    };
    /// A rotation with its sine and cosine.
    struct Turn {
        float degrees = 0.0f;
        float sine = 0.0f;
        float cosine = 1.0f;

        static Turn Of(float rotation);
        bool IsOf(float rotation) const;
    };
    /// The local rotation's, computed again only when it changed.
    const Turn& LocalTurn() const;
    Affine LocalMatrix() const;
    // The world values below, in two parts computed again when a local value
    // changed: the place (origin, rotation, scale, reach; no sine or cosine)
    // and the matrix.
    void RefreshPlace() const {
        if (placeOutOfDate_) {
            ComputePlace();
        }
    }
    void RefreshMatrix() const {
        if (matrixOutOfDate_) {
            ComputeMatrix();
        }
    }
    void ComputePlace() const;
    void ComputeMatrix() const;
    /// This object's and its descendants' world values are out of date.
    void MarkChanged();

    void Detach();
    void Attach(Transform* parent);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();

    // World values as of their last refresh. A node whose place and matrix
    // are both out of date has all its descendants so too; the heading is
    // kept only while the place is up to date.
    mutable Turn localTurn_;
    mutable Affine world_;
    mutable Vector3 origin_;
    mutable float worldRotation_ = 0.0f;
    mutable Vector3 lossyScale_ = Vector3::One();
    // Bounds of the frame's largest and smallest stretch (squared), as
    // products of the scales down the chain.
    mutable float mostStretch_ = 1.0f;
    mutable float leastStretch_ = 1.0f;
    // Squared local lengths times this bound squared world lengths, with a
    // margin (MayBeWithin); infinity where no bound is trusted.
    mutable float reachScale_ = 1.0f;
    mutable Vector2 up_{0.0f, 1.0f};
    mutable bool placeOutOfDate_ = true;
    mutable bool matrixOutOfDate_ = true;
    mutable bool upOutOfDate_ = true;
};

} // namespace Engine
