#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
} // namespace

// [a b tx]   x' = a x + b y + tx,   z' = z * zScale + tz
// [c d ty]   y' = c x + d y + ty
struct Transform::Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float zScale = 1, tz = 0;

    Affine Then(const Affine& inner) const {
        return {a * inner.a + b * inner.c,  a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,  c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty,
                zScale * inner.zScale,      zScale * inner.tz + tz};
    }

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

Transform::Affine Transform::LocalMatrix() const {
    const float radians = localRotation_ * kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * localScale_.x, -sine * localScale_.y, sine * localScale_.x, cosine * localScale_.y,
            localPosition_.x,       localPosition_.y,      localScale_.z,        localPosition_.z};
}

Transform::Affine Transform::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix().Then(LocalMatrix()) : LocalMatrix();
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vector3 Transform::LossyScale() const {
    if (!parent_) {
        return localScale_;
    }
    const Vector3 parentScale = parent_->LossyScale();
    return {parentScale.x * localScale_.x, parentScale.y * localScale_.y, parentScale.z * localScale_.z};
}

Vector2 Transform::Up() const {
    const float radians = Rotation() * kDegreesToRadians;
    return {-std::sin(radians), std::cos(radians)};
}

void Transform::SetUp(Vector2 direction) {
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return;
    }
    SetRotation(std::atan2(-direction.x, direction.y) * kRadiansToDegrees);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return WorldMatrix().Apply(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const { return WorldMatrix().ApplyInverse(worldPoint); }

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
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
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
    }
}

void Transform::Attach(Transform* parent) {
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
}

} // namespace Engine
