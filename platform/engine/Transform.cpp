#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace Engine {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

// For Transform::MayBeWithin: how much a squared length can grow from the
// object's frame to the world, at most, with a margin; infinity when the
// frame is too far from a rotation and scale to trust a bound.
float ReachScaleOf(float mostStretch, float leastStretch) {
    // At most this well conditioned: the largest stretch of the frame over
    // the smallest stays below 64. Rotations and even scales are 1.
    constexpr float kMostOverLeast = 64.0f * 64.0f;
    // Far above the rounding of the exact test in such a frame.
    constexpr float kMargin = 1.001f;
    if (!(leastStretch > 0.0f) || !(leastStretch * kMostOverLeast >= mostStretch)) {
        return std::numeric_limits<float>::infinity();
    }
    return mostStretch * kMargin;
}
} // namespace

Transform::Affine Transform::Affine::Then(const Affine& inner) const {
    return {a * inner.a + b * inner.c,
            a * inner.b + b * inner.d,
            c * inner.a + d * inner.c,
            c * inner.b + d * inner.d,
            a * inner.tx + b * inner.ty + tx,
            c * inner.tx + d * inner.ty + ty,
            zScale * inner.zScale,
            zScale * inner.tz + tz};
}

Transform::Turn Transform::Turn::Of(float rotation) {
    const float radians = rotation * kDegreesToRadians;
    return {rotation, std::sin(radians), std::cos(radians)};
}

bool Transform::Turn::IsOf(float rotation) const {
    // Bit for bit: -0 and +0 have sines of opposite signs, and NaN is NaN.
    return std::memcmp(&rotation, &degrees, sizeof rotation) == 0;
}

const Transform::Turn& Transform::LocalTurn() const {
    if (!localTurn_.IsOf(localRotation_)) {
        localTurn_ = Turn::Of(localRotation_);
    }
    return localTurn_;
}

Transform::Affine Transform::LocalMatrix() const {
    const Turn& turn = LocalTurn();
    const float cosine = turn.cosine;
    const float sine = turn.sine;
    return {cosine * localScale_.x, -sine * localScale_.y, sine * localScale_.x, cosine * localScale_.y,
            localPosition_.x,       localPosition_.y,      localScale_.z,        localPosition_.z};
}

void Transform::ComputePlace() const {
    // A rotation stretches nothing: the scales bound the stretch, and the
    // bounds of a chain are their products.
    const float scaleX = localScale_.x * localScale_.x;
    const float scaleY = localScale_.y * localScale_.y;
    float most = std::max(scaleX, scaleY);
    float least = std::min(scaleX, scaleY);
    if (parent_) {
        parent_->RefreshPlace();
        origin_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        const Vector3 parentScale = parent_->lossyScale_;
        lossyScale_ = {parentScale.x * localScale_.x, parentScale.y * localScale_.y, parentScale.z * localScale_.z};
        most *= parent_->mostStretch_;
        least *= parent_->leastStretch_;
    } else {
        origin_ = localPosition_;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    mostStretch_ = most;
    leastStretch_ = least;
    reachScale_ = ReachScaleOf(most, least);
    placeOutOfDate_ = false;
}

void Transform::ComputeMatrix() const {
    const Affine local = LocalMatrix();
    if (parent_) {
        parent_->RefreshMatrix();
        world_ = parent_->world_.Then(local);
    } else {
        world_ = local;
    }
    matrixOutOfDate_ = false;
}

void Transform::MarkChanged() {
    if (placeOutOfDate_ && matrixOutOfDate_) {
        return; // and so is everything below
    }
    placeOutOfDate_ = true;
    matrixOutOfDate_ = true;
    upOutOfDate_ = true;
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

void Transform::SetPosition(Vector3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

float Transform::Rotation() const {
    // Nothing refreshed: a turn followed by a move needs only this.
    if (!placeOutOfDate_) {
        return worldRotation_;
    }
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

Vector3 Transform::LossyScale() const {
    RefreshPlace();
    return lossyScale_;
}

Vector2 Transform::Up() const {
    if (!upOutOfDate_) {
        return up_;
    }
    // Most objects turn only by themselves: their own turn is the world's.
    const float rotation = Rotation();
    const Turn turn = LocalTurn().IsOf(rotation) ? localTurn_ : Turn::Of(rotation);
    const Vector2 up{-turn.sine, turn.cosine};
    // Kept only beside an up-to-date place, whose going out of date
    // (MarkChanged) is what marks it out of date too.
    if (!placeOutOfDate_) {
        up_ = up;
        upOutOfDate_ = false;
    }
    return up;
}

void Transform::SetUp(Vector2 direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return;
    }
    SetRotation(std::atan2(-direction.x, direction.y) * kRadiansToDegrees);
}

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
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = owner_.ActiveInHierarchy();

    Detach();
    Attach(parent);

    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    if (wasActive != owner_.ActiveInHierarchy()) {
        owner_.GetWorld().PropagateActiveChange(owner_);
    }
}

void Transform::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        MarkChanged();
    }
}

void Transform::Attach(Transform* parent) {
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        MarkChanged();
    }
}

} // namespace Engine
