#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentAccess.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformStore.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace Engine {

class World;

/// Runs a step of the frame for every component of one kind in a single
/// loop, instead of a virtual call per component, over plain arrays that
/// hold what the loop reads of each. A component kind says it is stepped so
/// by naming its system (`using System = MovementSteps;`); the World makes
/// the system when the first such component is added, and keeps it as long
/// as it lives.
///
/// In each step the World runs its components first (in creation order),
/// then its systems (in the order they were made). A system's loop visits
/// its members in creation order, as a walk of the step would: a member
/// that stops taking part before its turn is skipped, one that starts
/// taking part before its turn is visited, and one made during the step
/// waits for the next.
class ComponentSystem {
public:
    virtual ~ComponentSystem() = default;
    ComponentSystem(const ComponentSystem&) = delete;
    ComponentSystem& operator=(const ComponentSystem&) = delete;

protected:
    explicit ComponentSystem(World& world) : world_(world) {}

    World& GetWorld() const { return world_; }
    /// The World's transforms, where the members' slots are: from the
    /// moment the World has made the system (not in its constructor).
    TransformStore& Transforms() const { return *transforms_; }

    /// The per-frame and late steps of every member.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// The index of a member, for the arrays (stable within a frame: the
    /// arrays close up at its end, after destructions).
    static std::uint32_t IndexOf(const Component& member) { return ComponentAccess::State(member).systemIndex; }
    static ComponentSystem* SystemOf(const Component& member) { return ComponentAccess::State(member).system; }
    static void SetIndex(Component& member, ComponentSystem* system, std::uint32_t index) {
        ComponentState& state = ComponentAccess::State(member);
        state.system = system;
        state.systemIndex = index;
    }

private:
    friend class World;

    /// Whether the member takes part in the steps: enabled, past its first
    /// frame, and not being destroyed. Told by the World at every change.
    virtual void SetTakesPart(std::uint32_t index, bool takesPart) = 0;
    /// The member is being destroyed: it goes from the arrays at ForgetLeft.
    virtual void Leave(std::uint32_t index) = 0;
    virtual void ForgetLeft() = 0;
    /// Whether a member that takes part is animated (Component::SetAnimated):
    /// while one is, the world is never still.
    virtual bool AnyAnimated() const = 0;

    World& world_;
    TransformStore* transforms_ = nullptr; // the World's, told as it makes the system
};

/// A system's arrays: its members in creation order, each with whether it
/// takes part in the steps, the slot of its object's transform and a
/// `Record` of its running state.
template <class Member, class Record>
class ComponentTable : public ComponentSystem {
public:
    /// Adds `member` at the end; called by GameObject::AddComponent.
    void Join(Member& member) {
        SetIndex(member, this, static_cast<std::uint32_t>(members_.size()));
        members_.push_back(&member);
        takesPart_.push_back(0);
        transforms_.push_back(member.GetTransform().Slot());
        records_.emplace_back();
    }

    /// The running state of `member`, one of this system's. The reference
    /// holds until a member joins or the frame ends.
    static Record& RecordOf(const Member& member) { return TableOf(member).records_[IndexOf(member)]; }
    /// Where `member`'s object is, read from the arrays (without reaching
    /// the object).
    static Vector3 PositionOf(const Member& member) {
        const ComponentTable& table = TableOf(member);
        return table.Transforms().Position(table.transforms_[IndexOf(member)]);
    }

protected:
    using ComponentSystem::ComponentSystem;

    static ComponentTable& TableOf(const Member& member) {
        ComponentSystem* system = SystemOf(member);
        assert(system && "a member of a system is added through GameObject::AddComponent");
        return static_cast<ComponentTable&>(*system);
    }

    std::uint32_t Count() const { return static_cast<std::uint32_t>(members_.size()); }
    bool TakesPart(std::uint32_t index) const { return takesPart_[index] != 0; }
    Member& MemberAt(std::uint32_t index) const { return *members_[index]; }
    /// The slot of the member's object's transform in the World's TransformStore.
    std::uint32_t TransformOf(std::uint32_t index) const { return transforms_[index]; }
    Record& RecordAt(std::uint32_t index) { return records_[index]; }
    const Record& RecordAt(std::uint32_t index) const { return records_[index]; }

private:
    void SetTakesPart(std::uint32_t index, bool takesPart) override { takesPart_[index] = takesPart ? 1 : 0; }

    void Leave(std::uint32_t index) override {
        members_[index] = nullptr;
        takesPart_[index] = 0;
        anyLeft_ = true;
    }

    bool AnyAnimated() const override {
        for (std::uint32_t i = 0; i < Count(); ++i) {
            if (TakesPart(i) && members_[i]->IsAnimated()) {
                return true;
            }
        }
        return false;
    }

    void ForgetLeft() override {
        if (!anyLeft_) {
            return;
        }
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < Count(); ++i) {
            if (Member* member = members_[i]) {
                if (kept != i) {
                    members_[kept] = member;
                    takesPart_[kept] = takesPart_[i];
                    transforms_[kept] = transforms_[i];
                    records_[kept] = std::move(records_[i]);
                    SetIndex(*member, this, kept);
                }
                ++kept;
            }
        }
        members_.resize(kept);
        takesPart_.resize(kept);
        transforms_.resize(kept);
        records_.resize(kept);
        anyLeft_ = false;
    }

    std::vector<Member*> members_;
    std::vector<std::uint8_t> takesPart_;
    std::vector<std::uint32_t> transforms_;
    std::vector<Record> records_;
    bool anyLeft_ = false;
};

} // namespace Engine
