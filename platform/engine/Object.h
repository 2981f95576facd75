#pragma once

#include <memory>

namespace Engine {

/// Base of everything the engine can destroy while others still point at it
/// (scene objects, components, containers). It carries a shared "alive" flag
/// that weak references read, so a reference to a destroyed object reads as
/// empty instead of dangling.
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *alive_; }
    std::shared_ptr<const bool> AliveFlag() const { return alive_; }

protected:
    virtual ~Object() { *alive_ = false; }

    // The engine marks an object dead as soon as it is torn down, before its
    // memory goes, so references read empty even from destructors.
    void MarkDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

} // namespace Engine
