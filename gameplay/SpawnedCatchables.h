#pragma once

#include "platform/engine/Ref.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace Game::Mechanics::GamePlay {

class CatchableObject;

/// The catchables on the field, in the order they were spawned. Taking one
/// off is O(1) (a catch takes one off every time): it leaves a hole that
/// walking skips, and the holes are squeezed out once they are as many as
/// the catchables. A catchable destroyed behind the list's back is skipped
/// too.
class SpawnedCatchables {
    using Entries = std::vector<Engine::Ref<CatchableObject>>;

public:
    /// Walks the catchables still there.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Engine::Ref<CatchableObject>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        reference operator*() const { return *at_; }
        pointer operator->() const { return &*at_; }
        Iterator& operator++() {
            ++at_;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        friend class SpawnedCatchables;
        Iterator(Entries::const_iterator at, Entries::const_iterator end) : at_(at), end_(end) { SkipHoles(); }
        void SkipHoles() {
            while (at_ != end_ && !*at_) {
                ++at_;
            }
        }
        Entries::const_iterator at_;
        Entries::const_iterator end_;
    };

    /// At the end; a catchable is on the list at most once.
    void Add(CatchableObject& catchable);
    /// Does nothing when the catchable is not on the list.
    void Remove(CatchableObject& catchable);
    void Clear();

    Iterator begin() const { return {entries_.begin(), entries_.end()}; }
    Iterator end() const { return {entries_.end(), entries_.end()}; }
    bool empty() const { return begin() == end(); }
    /// The first catchable still there; the list must not be empty.
    const Engine::Ref<CatchableObject>& front() const { return *begin(); }

private:
    void SqueezeOutHoles();

    Entries entries_;
    std::size_t holes_ = 0;
};

} // namespace Game::Mechanics::GamePlay
