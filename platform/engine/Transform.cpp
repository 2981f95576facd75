/*
 * Moves a transform within the hierarchy, keeping its own parent and children links in step with
 * the store's. IsChildOf climbs the parent links, which lets SetParent refuse a loop. SetParent
 * then detaches, attaches, restores the world values if asked and tells the owner last, once the
 * new place is complete.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cassert>

namespace Engine {

// Starts at this transform itself, so a transform counts as its own child and SetParent also
// refuses to put it under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) {
        return;
    }
    assert((!parent || !parent->IsChildOf(*this)) && "an object cannot be parented under itself");
    if (parent && parent->IsChildOf(*this)) {
        return;
    }
    // Read before the links change: afterwards they would be composed through the new parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = asOwner_.ActiveInHierarchy();

    Detach();
    Attach(parent);

    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent of 2 becomes local 3; under a parent of 0 the world value
        // is kept undivided.
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    asOwner_.HierarchyChanged(wasActive);
}

void Transform::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        store_.SetParent(slot_, TransformStore::kNone);
    }
}

void Transform::Attach(Transform* parent) {
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        store_.SetParent(slot_, parent_->slot_);
    }
}

} // namespace Engine
