#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// First in, first out, over one array used round and round: once it has
/// held the most it will hold, pushing and popping take nothing from the
/// heap (a std::deque takes a fresh block every few pushes as its front
/// moves on). Named like the standard containers it stands in for.
template <class T>
class RingQueue {
public:
    class ConstIterator {
    public:
        ConstIterator(const RingQueue& queue, std::size_t index) : queue_(&queue), index_(index) {}
        const T& operator*() const { return queue_->At(index_); }
        const T* operator->() const { return &queue_->At(index_); }
        ConstIterator& operator++() {
            ++index_;
            return *this;
        }
        friend bool operator==(const ConstIterator& a, const ConstIterator& b) { return a.index_ == b.index_; }

    private:
        const RingQueue* queue_;
        std::size_t index_; // from the front
    };

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const T& front() const { return slots_[head_]; }
    ConstIterator begin() const { return {*this, 0}; }
    ConstIterator end() const { return {*this, count_}; }

    void push_back(T value) {
        if (count_ == slots_.size()) {
            Grow();
        }
        slots_[Slot(count_)] = std::move(value);
        ++count_;
    }
    /// The front leaves; its slot is cleared so that it holds on to nothing.
    void pop_front() {
        slots_[head_] = T{};
        head_ = Slot(1);
        --count_;
    }

private:
    std::size_t Slot(std::size_t fromFront) const { return (head_ + fromFront) % slots_.size(); }
    const T& At(std::size_t fromFront) const { return slots_[Slot(fromFront)]; }

    void Grow() {
        std::vector<T> larger(slots_.empty() ? 8 : 2 * slots_.size());
        for (std::size_t i = 0; i < count_; ++i) {
            larger[i] = std::move(slots_[Slot(i)]);
        }
        slots_.swap(larger);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace Engine
