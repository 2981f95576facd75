#pragma once

#include "platform/engine/TransformStore.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// What a transform asks of the object it places, which implements it: so
/// that the transform's files need know nothing of the object's.
class TransformOwner {
public:
    /// Active itself and all of its parents.
    virtual bool ActiveInHierarchy() const = 0;
    virtual const std::string& Name() const = 0;
    /// The object's place or its own flag in the hierarchy changed, while
    /// it was `wasActive` in the hierarchy: it may have switched on or off.
    virtual void HierarchyChanged(bool wasActive) = 0;

protected:
    ~TransformOwner() = default;
};

/// Where a scene object is: position (with z for depth), rotation about the
/// axis out of the screen (degrees, counter-clockwise) and scale, each local
/// to the parent, plus the place in the hierarchy.
///
/// The values live in the World's TransformStore, in the slot of this
/// transform (see there for how world values are composed and kept); this
/// is a view of the slot with the hierarchy around it. Reading world values
/// is cheap however deep the object: they are kept until a local value of
/// the object or of one of its parents changes.
class Transform {
public:
    Transform(GameObject& owner, TransformOwner& asOwner, TransformStore& store)
        : owner_(owner), asOwner_(asOwner), store_(store), slot_(store.Add()) {}
    ~Transform() { store_.Remove(slot_); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }
    /// The same object, as far as the files below it know it.
    TransformOwner& Owner() const { return asOwner_; }
    /// This transform's slot in its World's TransformStore.
    std::uint32_t Slot() const { return slot_; }

    Vector3 LocalPosition() const { return store_.LocalPosition(slot_); }
    void SetLocalPosition(Vector3 position) { store_.SetLocalPosition(slot_, position); }
    float LocalRotation() const { return store_.LocalRotation(slot_); }
    void SetLocalRotation(float degrees) { store_.SetLocalRotation(slot_, degrees); }
    Vector3 LocalScale() const { return store_.LocalScale(slot_); }
    void SetLocalScale(Vector3 scale) { store_.SetLocalScale(slot_, scale); }

    Vector3 Position() const { return store_.Position(slot_); }
    void SetPosition(Vector3 worldPosition) { store_.SetPosition(slot_, worldPosition); }
    float Rotation() const { return store_.Rotation(slot_); }
    void SetRotation(float worldDegrees) { store_.SetRotation(slot_, worldDegrees); }
    /// The product of the scales down the chain (exact without rotated,
    /// non-uniformly scaled parents).
    Vector3 LossyScale() const { return store_.LossyScale(slot_); }

    /// The local y axis in world space, unit length: the way the object faces.
    Vector2 Up() const { return store_.Up(slot_); }
    /// Rotates the object so that its up axis points along `direction`.
    void SetUp(Vector2 direction) { store_.SetUp(slot_, direction); }

    Vector3 TransformPoint(Vector3 localPoint) const { return store_.TransformPoint(slot_, localPoint); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const { return store_.InverseTransformPoint(slot_, worldPoint); }
    /// False only when `worldPoint` is surely farther from the object's
    /// origin than `localDistance` measured in the object's own frame: a
    /// cheap test to spare an exact one. True whenever unsure (a strongly
    /// squashed or sheared frame, where the exact inverse rounds coarsely).
    bool MayBeWithin(Vector2 worldPoint, float localDistance) const {
        return store_.MayBeWithin(slot_, worldPoint, localDistance);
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

    void Detach();
    void Attach(Transform* parent);

    GameObject& owner_;
    TransformOwner& asOwner_; // owner_ itself
    TransformStore& store_;
    const std::uint32_t slot_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace Engine
