/*
 * Computes world values on demand and tracks which of them are out of date. A change marks parts
 * of its slot and everything below it; a later read reaches Compute, which first refreshes what it
 * needs from the parent and so climbs only as far as values are stale. Computing any part of a
 * child brings some part of its parent up to date, so a slot with every part stale has only such
 * slots below it. MarkAllBelow relies on this to stop early.
 */
#include "platform/engine/TransformStore.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

// For MayBeWithin: how much a squared length can grow from the object's
// frame to the world, at most, with a margin; infinity when the frame is too
// far from a rotation and scale to trust a bound.
float ReachScaleOf(float mostStretch, float leastStretch) {
    // At most this well conditioned: the largest stretch of the frame over
    // the smallest stays below 64. Rotations and even scales are 1.
    constexpr float kMostOverLeast = 64.0f * 64.0f;
    // Far above the rounding of the exact test in such a frame.
    constexpr float kMargin = 1.001f;
    // The negated comparisons also send NaN to infinity. Scales 2 and 0.5 arrive squared as 4 and
    // 0.25 and pass, giving 4.004; scales 100 and 1 arrive as 10000 and 1 and fail, since 4096 is
    // less than 10000.
    if (!(leastStretch > 0.0f) || !(leastStretch * kMostOverLeast >= mostStretch)) {
        return std::numeric_limits<float>::infinity();
    }
    return mostStretch * kMargin;
}
} // namespace

// Slots and families grow together, so one number indexes both. A reused slot is reset to the
// defaults, with no parent and every part out of date.
std::uint32_t TransformStore::Add() {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        families_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[slot] = {};
        families_[slot] = {};
    }
    return slot;
}

void TransformStore::Remove(std::uint32_t slot) {
    freeSlots_.push_back(slot);
}

// The result applies `inner` first, then this one: a parent with scale 2 and tx 10 puts a child's
// tx of 3 at 2 * 3 + 10 = 16.
TransformStore::Affine TransformStore::Affine::Then(const Affine& inner) const {
    return {a * inner.a + b * inner.c,
            a * inner.b + b * inner.d,
            c * inner.a + d * inner.c,
            c * inner.b + d * inner.d,
            a * inner.tx + b * inner.ty + tx,
            c * inner.tx + d * inner.ty + ty,
            zScale * inner.zScale,
            zScale * inner.tz + tz};
}

TransformStore::Turn TransformStore::Turn::Of(float rotation) {
    const float radians = rotation * kDegreesToRadians;
    return {rotation, std::sin(radians), std::cos(radians)};
}

// Scales, then turns, then moves: with scale (2, 3) and a turn of 90 degrees, the point (1, 0)
// lands about (0, 2) from the local position.
TransformStore::Affine TransformStore::LocalMatrix(std::uint32_t slot) const {
    const Turn& turn = LocalTurn(slot);
    const float cosine = turn.cosine;
    const float sine = turn.sine;
    const Slot& at = slots_[slot];
    return {cosine * at.localScale.x, -sine * at.localScale.y, sine * at.localScale.x, cosine * at.localScale.y,
            at.localPosition.x,       at.localPosition.y,      at.localScale.z,        at.localPosition.z};
}

void TransformStore::Compute(std::uint32_t slot, std::uint8_t parts) const {
    Slot& at = slots_[slot];
    const std::uint32_t parent = at.links.parent;
    const std::uint8_t due = at.links.outOfDate & parts;
    if (due & kOrigin) {
        at.origin = parent != kNone ? TransformPoint(parent, at.localPosition) : at.localPosition;
    }
    if (due & (kRotation | kUp)) {
        // The heading is taken from the world rotation, so that is brought up to date even when
        // only kUp was asked for. Its bit is cleared here because `due` may not include it.
        if (at.links.outOfDate & kRotation) {
            at.rotation = parent != kNone ? Rotation(parent) + at.localRotation : at.localRotation;
            at.links.outOfDate &= static_cast<std::uint8_t>(~kRotation);
        }
        if (due & kUp) {
            at.up = UpOf(slot);
        }
    }
    if (due & kScale) {
        ComputeScale(slot);
    }
    if (due & kMatrix) {
        ComputeMatrix(slot);
    }
    at.links.outOfDate &= static_cast<std::uint8_t>(~due);
}

void TransformStore::ComputeScale(std::uint32_t slot) const {
    // A rotation stretches nothing: the scales bound the stretch, and the
    // bounds of a chain are their products.
    Slot& at = slots_[slot];
    const Vector3 scale = at.localScale;
    // Squaring drops the sign, so a mirrored axis counts by its size. Local scale (2, -1) gives 4
    // and 1; under a parent with bounds 9 and 4 they become 36 and 4.
    const float scaleX = scale.x * scale.x;
    const float scaleY = scale.y * scale.y;
    float most = std::max(scaleX, scaleY);
    float least = std::min(scaleX, scaleY);
    if (const std::uint32_t parent = at.links.parent; parent != kNone) {
        Refresh(parent, kScale);
        const Slot& above = slots_[parent];
        at.lossyScale = {above.lossyScale.x * scale.x, above.lossyScale.y * scale.y, above.lossyScale.z * scale.z};
        most *= above.mostStretch;
        least *= above.leastStretch;
    } else {
        at.lossyScale = scale;
    }
    at.mostStretch = most;
    at.leastStretch = least;
    at.reachScale = ReachScaleOf(most, least);
}

void TransformStore::ComputeMatrix(std::uint32_t slot) const {
    const Affine local = LocalMatrix(slot);
    Slot& at = slots_[slot];
    if (const std::uint32_t parent = at.links.parent; parent != kNone) {
        Refresh(parent, kMatrix);
        at.world = slots_[parent].world.Then(local);
    } else {
        at.world = local;
    }
    // Must follow every change of the matrix: Place and InverseTransformPoint choose their shorter
    // path by this flag.
    at.links.translatesOnly = at.world.OnlyTranslates();
}

void TransformStore::MarkAllBelow(std::uint32_t slot) {
    for (std::uint32_t below = families_[slot].firstChild; below != kNone; below = families_[below].nextSibling) {
        // A slot already wholly out of date has nothing fresher below it, so its subtree is
        // skipped.
        if (slots_[below].links.outOfDate != kAll) {
            slots_[below].links.outOfDate = kAll;
            if (slots_[below].links.hasChildren) {
                MarkAllBelow(below);
            }
        }
    }
}

// The new parent must not lie below the slot, since reads climb the parent links until kNone. The
// slot joins at the front of the parent's list, in constant time.
void TransformStore::SetParent(std::uint32_t slot, std::uint32_t parent) {
    Links& links = slots_[slot].links;
    if (links.parent != kNone) {
        Unlink(slot, links.parent);
    }
    links.parent = parent;
    if (parent != kNone) {
        families_[slot].nextSibling = families_[parent].firstChild;
        families_[parent].firstChild = slot;
        slots_[parent].links.hasChildren = true;
    }
    Changed(slot, kAll, 0);
}

void TransformStore::Unlink(std::uint32_t slot, std::uint32_t parent) {
    // Points at the link that leads to the slot, be it the parent's firstChild or a sibling's
    // nextSibling, so the first child needs no case of its own.
    std::uint32_t* link = &families_[parent].firstChild;
    while (*link != slot) {
        assert(*link != kNone && "a slot is among its parent's children");
        link = &families_[*link].nextSibling;
    }
    *link = families_[slot].nextSibling;
    families_[slot].nextSibling = kNone;
    // Changed and MarkAllBelow descend only where this flag is set.
    slots_[parent].links.hasChildren = families_[parent].firstChild != kNone;
}

void TransformStore::SetUp(std::uint32_t slot, Vector2 direction) {
    // A zero direction has no angle, so the rotation stays as it was. Otherwise (0, 1) gives 0
    // degrees and (1, 0) gives -90, a clockwise quarter turn.
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return;
    }
    SetRotation(slot, std::atan2(-direction.x, direction.y) * kRadiansToDegrees);
}

} // namespace Engine
