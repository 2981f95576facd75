#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Engine {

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

    /// A slot at the origin, unturned and unscaled, at the root.
    std::uint32_t Add();
    void Remove(std::uint32_t slot);

    Vector3 LocalPosition(std::uint32_t slot) const { return slots_[slot].localPosition; }
    void SetLocalPosition(std::uint32_t slot, Vector3 position) {
        Slot& at = slots_[slot];
        at.localPosition = position;
        // A moving object's place is read every frame: computed at once, the
        // same way it would be when read, when what it rests on is up to date.
        const std::uint32_t parent = at.links.parent;
        if (!IsUpToDate(parent, kMatrix)) {
            Changed(slot, kOrigin | kMatrix, 0);
            return;
        }
        at.origin = parent != kNone ? Place(parent, position) : position;
        Changed(slot, kMatrix, kOrigin);
    }
    float LocalRotation(std::uint32_t slot) const { return slots_[slot].localRotation; }
    void SetLocalRotation(std::uint32_t slot, float degrees) {
        Slot& at = slots_[slot];
        at.localRotation = degrees;
        // And so is its heading.
        const std::uint32_t parent = at.links.parent;
        if (!IsUpToDate(parent, kRotation)) {
            Changed(slot, kRotation | kUp | kMatrix, 0);
            return;
        }
        at.rotation = parent != kNone ? slots_[parent].rotation + degrees : degrees;
        at.up = UpOf(slot);
        Changed(slot, kMatrix, kRotation | kUp);
    }
    Vector3 LocalScale(std::uint32_t slot) const { return slots_[slot].localScale; }
    void SetLocalScale(std::uint32_t slot, Vector3 scale) {
        slots_[slot].localScale = scale;
        Changed(slot, kScale | kMatrix, 0);
    }

    Vector3 Position(std::uint32_t slot) const {
        Refresh(slot, kOrigin);
        return slots_[slot].origin;
    }
    void SetPosition(std::uint32_t slot, Vector3 worldPosition) {
        const std::uint32_t parent = slots_[slot].links.parent;
        SetLocalPosition(slot, parent != kNone ? InverseTransformPoint(parent, worldPosition) : worldPosition);
    }
    float Rotation(std::uint32_t slot) const {
        Refresh(slot, kRotation);
        return slots_[slot].rotation;
    }
    void SetRotation(std::uint32_t slot, float worldDegrees) {
        const std::uint32_t parent = slots_[slot].links.parent;
        SetLocalRotation(slot, parent != kNone ? worldDegrees - Rotation(parent) : worldDegrees);
    }
    /// The product of the scales down the chain (exact without rotated,
    /// non-uniformly scaled parents).
    Vector3 LossyScale(std::uint32_t slot) const {
        Refresh(slot, kScale);
        return slots_[slot].lossyScale;
    }

    /// The local y axis in world space, unit length: the way the object faces.
    Vector2 Up(std::uint32_t slot) const {
        Refresh(slot, kUp);
        return slots_[slot].up;
    }
    /// Rotates the object so that its up axis points along `direction`.
    void SetUp(std::uint32_t slot, Vector2 direction);

    Vector3 TransformPoint(std::uint32_t slot, Vector3 localPoint) const {
        Refresh(slot, kMatrix);
        return Place(slot, localPoint);
    }
    Vector3 InverseTransformPoint(std::uint32_t slot, Vector3 worldPoint) const {
        Refresh(slot, kMatrix);
        const Slot& at = slots_[slot];
        return at.links.translatesOnly ? at.world.Untranslate(worldPoint) : at.world.ApplyInverse(worldPoint);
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
        Refresh(slot, kOrigin | kScale);
        const Slot& at = slots_[slot];
        return {at.origin.XY(), localDistance * localDistance * at.reachScale};
    }

    /// Asks for the slot's values ahead of a loop's turn for it.
    void Prefetch(std::uint32_t slot) const { __builtin_prefetch(&slots_[slot]); }

    /// The hierarchy as the views keep it: the slot's parent (kNone: at the
    /// root). The store keeps each slot's children too, for marking what
    /// lies below a change.
    void SetParent(std::uint32_t slot, std::uint32_t parent);

private:
    // [a b tx]   x' = a x + b y + tx,   z' = z * zScale + tz
    // [c d ty]   y' = c x + d y + ty
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float zScale = 1, tz = 0;

        Affine Then(const Affine& inner) const;
        Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z * zScale + tz}; }
        /// Apply and ApplyInverse for a matrix that only translates: the
        /// same values, in fewer steps.
        Vector3 Translate(Vector3 p) const { return {p.x + tx, p.y + ty, p.z + tz}; }
        Vector3 Untranslate(Vector3 p) const { return {p.x - tx, p.y - ty, p.z - tz}; }
        bool OnlyTranslates() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && zScale == 1.0f; }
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
        bool IsOf(float rotation) const {
            // Bit for bit: -0 and +0 have sines of opposite signs, and NaN is
            // NaN. (The browser build's C++ library has no std::bit_cast.)
            return std::memcmp(&rotation, &degrees, sizeof rotation) == 0;
        }
    };
    /// The parts of the world values, each computed again only when a local
    /// value it depends on changed (here or up the chain).
    enum Part : std::uint8_t {
        kOrigin = 1,   // from the local position and the parent's matrix
        kRotation = 2, // from the local rotation and the parent's
        kUp = 4,       // from the rotation
        kScale = 8,    // the lossy scale, the stretch bounds and the reach scale
        kMatrix = 16,
        kAll = 31,
    };
    struct Links {
        std::uint32_t parent = kNone;
        // The parts out of date. A slot with every part out of date has all
        // its descendants so too.
        std::uint8_t outOfDate = kAll;
        bool hasChildren = false;
        bool translatesOnly = true; // the world matrix, as last computed
    };
    /// Everything of one transform, in two cache lines: first what moving
    /// objects read and write every frame, then the rest.
    struct alignas(64) Slot {
        Vector3 localPosition;
        float localRotation = 0.0f; // degrees, counter-clockwise
        Links links;
        Turn turn; // of the local rotation
        // The world values.
        Vector3 origin;
        float rotation = 0.0f;
        // Squared local lengths times this bound squared world lengths, with
        // a margin (MayBeWithin); infinity where no bound is trusted.
        float reachScale = 1.0f;
        Vector2 up{0.0f, 1.0f};

        Vector3 localScale = Vector3::One();
        Vector3 lossyScale = Vector3::One();
        // Bounds of the frame's largest and smallest stretch (squared), as
        // products of the scales down the chain.
        float mostStretch = 1.0f;
        float leastStretch = 1.0f;
        Affine world;
    };
    static_assert(sizeof(Slot) == 128 && offsetof(Slot, localScale) == 64);

    /// The local rotation's, computed again only when it changed.
    const Turn& LocalTurn(std::uint32_t slot) const {
        Turn& turn = slots_[slot].turn;
        const float rotation = slots_[slot].localRotation;
        if (!turn.IsOf(rotation)) {
            turn = Turn::Of(rotation);
        }
        return turn;
    }
    /// The heading, from an up-to-date world rotation.
    Vector2 UpOf(std::uint32_t slot) const {
        // Most objects turn only by themselves: their own turn is the world's.
        const Turn& own = LocalTurn(slot);
        const float rotation = slots_[slot].rotation;
        const Turn turn = own.IsOf(rotation) ? own : Turn::Of(rotation);
        return {-turn.sine, turn.cosine};
    }
    /// A point of the slot's frame in the world, by its up-to-date matrix.
    Vector3 Place(std::uint32_t slot, Vector3 localPoint) const {
        const Slot& at = slots_[slot];
        return at.links.translatesOnly ? at.world.Translate(localPoint) : at.world.Apply(localPoint);
    }
    Affine LocalMatrix(std::uint32_t slot) const;
    void Refresh(std::uint32_t slot, std::uint8_t parts) const {
        if (slots_[slot].links.outOfDate & parts) {
            Compute(slot, parts);
        }
    }
    /// Computes those of `parts` that are out of date.
    void Compute(std::uint32_t slot, std::uint8_t parts) const;
    void ComputeScale(std::uint32_t slot) const;
    void ComputeMatrix(std::uint32_t slot) const;
    /// A local value changed: `stale` parts of this slot's world values are
    /// out of date, `fresh` ones were computed anew, and all of its
    /// descendants' are out of date.
    void Changed(std::uint32_t slot, std::uint8_t stale, std::uint8_t fresh) {
        Links& links = slots_[slot].links;
        const bool allWere = links.outOfDate == kAll; // and so was everything below
        links.outOfDate = static_cast<std::uint8_t>((links.outOfDate | stale) & ~fresh);
        if (!allWere && links.hasChildren) {
            MarkAllBelow(slot);
        }
    }
    void MarkAllBelow(std::uint32_t slot);
    void Unlink(std::uint32_t slot, std::uint32_t parent);
    bool IsUpToDate(std::uint32_t slot, std::uint8_t parts) const {
        return slot == kNone || !(slots_[slot].links.outOfDate & parts);
    }

    /// A slot's children, as a list through the slots (in no order).
    struct Family {
        std::uint32_t firstChild = kNone;
        std::uint32_t nextSibling = kNone;
    };

    mutable std::vector<Slot> slots_; // the world values are refreshed as they are read
    std::vector<Family> families_;    // by slot, beside the slots: read only below a change
    std::vector<std::uint32_t> freeSlots_;
};

} // namespace Engine
