#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentAccess.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

/// The components that take part in one step of the frame (first-frame,
/// per-frame or late), in creation order. A component joins when it starts
/// to take part (enabled, started) and leaves at the first walk that finds
/// it no longer does, so a walk meets only the few that may have left since
/// the last one; nothing is copied.
///
/// A walk sees the list as it was when the walk began, in creation order,
/// and also a component that joins meanwhile if it comes later in creation
/// order than the one being visited, made before the walk began: just as a
/// walk over a copy of every component that checks each when it comes to it.
class StepList {
public:
    /// `bit` marks the components listed here (ComponentState::listedIn).
    explicit StepList(std::uint8_t bit) : bit_(bit) {}

    void Join(Component& component);
    /// Leaves out the components that have been destroyed (before they go).
    void ForgetDead();

    /// Calls visit(component) for each component for which
    /// takesPart(component) holds when its turn comes, made before
    /// `madeBefore` (a creation sequence number). A component that does not
    /// take part when its turn comes leaves, and so does one for which
    /// visit answers false.
    template <class TakesPart, class Visit>
    void Walk(std::uint64_t madeBefore, TakesPart&& takesPart, Visit&& visit);

    /// Whether `holds(component)` for a component listed, or joined since
    /// the last walk; outside a walk.
    template <class Holds>
    bool Any(Holds&& holds) const {
        return std::any_of(listed_.begin(), listed_.end(), [&](const Component* c) { return holds(*c); }) ||
               std::any_of(joiners_.begin(), joiners_.end(), [&](const Component* c) { return holds(*c); });
    }

private:
    static std::uint64_t SequenceOf(const Component& component) { return ComponentAccess::State(component).sequence; }
    static std::uint8_t& ListedIn(Component& component) { return ComponentAccess::State(component).listedIn; }
    static bool Earlier(const Component* a, const Component* b) { return SequenceOf(*a) < SequenceOf(*b); }
    static bool Later(const Component* a, const Component* b) { return Earlier(b, a); }
    void MergeJoiners();
    void Leave(Component& component) { ListedIn(component) &= static_cast<std::uint8_t>(~bit_); }

    std::uint8_t bit_;
    bool walking_ = false;
    std::vector<Component*> listed_;           // by creation order
    std::vector<Component*> joiners_;          // to be merged in at the next walk
    std::vector<Component*> joinedDuringWalk_; // a heap, earliest made on top
    std::vector<Component*> merged_;           // reused by every merge
};

template <class TakesPart, class Visit>
void StepList::Walk(std::uint64_t madeBefore, TakesPart&& takesPart, Visit&& visit) {
    MergeJoiners();
    walking_ = true;
    std::uint64_t visitedUpTo = 0; // sequence numbers start at 1
    auto visitOne = [&](Component& component) {
        visitedUpTo = SequenceOf(component);
        if (!takesPart(component)) {
            return false;
        }
        return visit(component);
    };
    // Joiners made earlier than `next` and later than the last visited get
    // their turn before it; the others wait for the next walk.
    auto visitJoinersBefore = [&](std::uint64_t next) {
        while (!joinedDuringWalk_.empty() && SequenceOf(*joinedDuringWalk_.front()) < next) {
            std::pop_heap(joinedDuringWalk_.begin(), joinedDuringWalk_.end(), Later);
            Component& joiner = *joinedDuringWalk_.back();
            joinedDuringWalk_.pop_back();
            const bool inTurn = SequenceOf(joiner) > visitedUpTo && SequenceOf(joiner) < madeBefore;
            if (!inTurn || visitOne(joiner)) {
                joiners_.push_back(&joiner);
            } else {
                Leave(joiner);
            }
        }
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        Component& component = *listed_[i];
        visitJoinersBefore(SequenceOf(component));
        if (visitOne(component)) {
            listed_[kept++] = &component;
        } else {
            Leave(component);
        }
    }
    visitJoinersBefore(UINT64_MAX);
    listed_.resize(kept);
    walking_ = false;
}

} // namespace Engine
