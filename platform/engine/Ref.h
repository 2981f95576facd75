#pragma once

#include "platform/engine/Object.h"

#include <cassert>
#include <memory>
#include <type_traits>

namespace Engine {

/// A weak reference to an engine object, or to an interface implemented by
/// one. It reads as empty once the object is destroyed. Keep these across
/// frames instead of raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// From an engine object that is (or implements) T.
    template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U* target)
        : target_(target), alive_(target ? target->AliveFlag() : nullptr) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U> Ref(U& target) : Ref(&target) {}

    /// For an interface T implemented by the engine object `owner`.
    Ref(T* target, const Object& owner) : target_(target), alive_(owner.AliveFlag()) {}

    /// For a target whose lifetime is told by an alive flag taken earlier.
    Ref(T* target, std::shared_ptr<const bool> alive) : target_(target), alive_(std::move(alive)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.Get()), alive_(other.AliveFlagUnchecked()) {}

    /// The target, or nullptr once it is destroyed (or when never set).
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        assert(target && "dereferenced an empty Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }

    void Reset() {
        target_ = nullptr;
        alive_.reset();
    }

    /// Compares what the references read now: two empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<const bool>& AliveFlagUnchecked() const { return alive_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace Engine
