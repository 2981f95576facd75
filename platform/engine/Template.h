#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Engine {

class Transform;
class World;

/// A recipe for a fresh object tree (a prefab): it makes the objects under
/// `parent`, sets their authored values and returns the root's component T.
/// Cloned with World::Instantiate, or Container::Instantiate to fill the
/// clone's injected references.
template <class T>
class Template {
public:
    using Recipe = std::function<T&(World& world, Transform* parent)>;

    Template() = default;
    Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(recipe_); }

    T& Build(World& world, Transform* parent) const { return recipe_(world, parent); }

private:
    std::string name_;
    Recipe recipe_;
};

} // namespace Engine
