#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

/// A disc of the world that holds every point of a shape, or may be larger:
/// a point outside it is surely outside the shape. Infinite where no bound
/// is trusted.
struct WorldBound {
    Vector2 centre;
    float squaredRadius = 0.0f;

    bool MayHold(Vector2 point) const {
        const float dx = point.x - centre.x;
        const float dy = point.y - centre.y;
        return !(dx * dx + dy * dy > squaredRadius);
    }
};

/// The values of every Transform of a World, in plain arrays by slot: the
/// local position, rotation and scale, and the world values composed from
/// them through the parents, kept once computed until a local value of the
/// slot or of one of its parents changes. A Transform is a view of its slot
/// with the hierarchy around it; a system that steps many objects reads and
/// writes their slots here without going through their objects.
///
/// World values are composed through the parents as a 2-D affine transform,
/// so parents' rotation and non-uniform scale act on points exactly (a
/// rotated parent with a stretched child shears, as it should). z adds up
/// through the chain, scaled by the parents' z scale.
class TransformStore {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    TransformStore() = default;
    TransformStore(const TransformStore&) = delete;
    TransformStore& operator=(const TransformStore&) = delete;

    /// A slot for `view`, at the origin, unturned and unscaled, at the root.
    std::uint32_t Add(Transform& view);
    void Remove(std::uint32_t slot);

    Vector3 LocalPosition(std::uint32_t slot) const { return slots_[slot].local.position; }
    void SetLocalPosition(std::uint32_t slot, Vector3 position) {
        slots_[slot].local.position = position;
        MarkChanged(slot);
    }
    float LocalRotation(std::uint32_t slot) const { return slots_[slot].local.rotation; }
    void SetLocalRotation(std::uint32_t slot, float degrees) {
        slots_[slot].local.rotation = degrees;
        MarkChanged(slot);
    }
    Vector3 LocalScale(std::uint32_t slot) const { return slots_[slot].local.scale; }
    void SetLocalScale(std::uint32_t slot, Vector3 scale) {
        slots_[slot].local.scale = scale;
        MarkChanged(slot);
    }

    Vector3 Position(std::uint32_t slot) const {
        const Slot& at = slots_[slot];
        return at.links.parent == kNone ? at.local.position : TransformPoint(at.links.parent, at.local.position);
    }
    void SetPosition(std::uint32_t slot, Vector3 worldPosition);
    float Rotation(std::uint32_t slot) const;
    void SetRotation(std::uint32_t slot, float worldDegrees);
    /// The product of the scales down the chain (exact without rotated,
    /// non-uniformly scaled parents).
    Vector3 LossyScale(std::uint32_t slot) const {
        RefreshPlace(slot);
        return slots_[slot].place.lossyScale;
    }

    /// The local y axis in world space, unit length: the way the object faces.
    Vector2 Up(std::uint32_t slot) const;
    /// Rotates the object so that its up axis points along `direction`.
    void SetUp(std::uint32_t slot, Vector2 direction);

    Vector3 TransformPoint(std::uint32_t slot, Vector3 localPoint) const {
        RefreshMatrix(slot);
        return slots_[slot].world.Apply(localPoint);
    }
    Vector3 InverseTransformPoint(std::uint32_t slot, Vector3 worldPoint) const {
        RefreshMatrix(slot);
        return slots_[slot].world.ApplyInverse(worldPoint);
    }
    /// False only when `worldPoint` is surely farther from the object's
    /// origin than `localDistance` measured in the object's own frame: a
    /// cheap test to spare an exact one. True whenever unsure (a strongly
    /// squashed or sheared frame, where the exact inverse rounds coarsely).
    bool MayBeWithin(std::uint32_t slot, Vector2 worldPoint, float localDistance) const {
        return BoundOf(slot, localDistance).MayHold(worldPoint);
    }
    /// The world bound of the points within `localDistance` of the object's
    /// origin in its own frame, for testing many points at once.
    WorldBound BoundOf(std::uint32_t slot, float localDistance) const {
        RefreshPlace(slot);
        const Place& place = slots_[slot].place;
        return {place.origin.XY(), localDistance * localDistance * place.reachScale};
    }

    /// The hierarchy as the views keep it: the slot's parent (kNone at the
    /// root), and whether any slot has it as parent.
    void SetParent(std::uint32_t slot, std::uint32_t parent);
    void SetHasChildren(std::uint32_t slot, bool hasChildren) { slots_[slot].links.hasChildren = hasChildren; }

private:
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
    struct Local {
        Vector3 position;
        float rotation = 0.0f; // degrees, counter-clockwise
        Vector3 scale = Vector3::One();
    };
    /// A rotation with its sine and cosine.
    struct Turn {
        float degrees = 0.0f;
        float sine = 0.0f;
        float cosine = 1.0f;

        static Turn Of(float rotation);
        bool IsOf(float rotation) const;
    };
    /// The world values that need no sine or cosine of the slot's own turn.
    struct Place {
        Vector3 origin;
        float rotation = 0.0f;
        Vector3 lossyScale = Vector3::One();
        // Bounds of the frame's largest and smallest stretch (squared), as
        // products of the scales down the chain.
        float mostStretch = 1.0f;
        float leastStretch = 1.0f;
        // Squared local lengths times this bound squared world lengths, with
        // a margin (MayBeWithin); infinity where no bound is trusted.
        float reachScale = 1.0f;
        Vector2 up{0.0f, 1.0f};
    };
    struct Links {
        std::uint32_t parent = kNone;
        bool hasChildren = false;
        // The world values, in two parts computed again when a local value
        // changed: the place and the matrix. A slot whose place and matrix
        // are both out of date has all its descendants so too; the heading
        // is kept only while the place is up to date.
        bool placeOutOfDate = true;
        bool matrixOutOfDate = true;
        bool upOutOfDate = true;
    };
    /// Everything of one transform, in two cache lines.
    struct alignas(64) Slot {
        Local local;
        Links links;
        Turn turn; // of the local rotation
        Place place;
        Affine world;
    };
    static_assert(sizeof(Slot) == 128);

    /// The local rotation's, computed again only when it changed.
    const Turn& LocalTurn(std::uint32_t slot) const;
    Affine LocalMatrix(std::uint32_t slot) const;
    void RefreshPlace(std::uint32_t slot) const {
        if (slots_[slot].links.placeOutOfDate) {
            ComputePlace(slot);
        }
    }
    void RefreshMatrix(std::uint32_t slot) const {
        if (slots_[slot].links.matrixOutOfDate) {
            ComputeMatrix(slot);
        }
    }
    void ComputePlace(std::uint32_t slot) const;
    void ComputeMatrix(std::uint32_t slot) const;
    /// This slot's and its descendants' world values are out of date.
    void MarkChanged(std::uint32_t slot);

    mutable std::vector<Slot> slots_; // the world values are refreshed as they are read
    std::vector<Transform*> views_;
    std::vector<std::uint32_t> freeSlots_;
};

} // namespace Engine
