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
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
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

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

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

    struct Affine; // 2-D affine matrix with z carried beside it
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    void Detach();
    void Attach(Transform* parent);

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
};

} // namespace Engine
