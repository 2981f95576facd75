#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectHost.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class ComponentSystem;
class World;

/// A scene object: a name, an active flag, a transform with its place in
/// the hierarchy, and components. Made and destroyed only through its World.
class GameObject final : public Object, public TransformOwner {
public:
    GameObject(ObjectHost& host, std::string name);
    ~GameObject() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    World& GetWorld() const { return host_.GetWorld(); }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and all of its parents.
    bool ActiveInHierarchy() const override;
    /// Runs the enabled or disabled steps of every component whose object
    /// this switches on or off (this one and its descendants); switching off
    /// also stops their routines.
    void SetActive(bool active);

    /// Destruction was asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    bool IsKeptAcrossLoads() const { return kept_; }

    /// Adds a component built from `args`. Inside a scene or template build
    /// its created and enabled steps run when the build closes. Outside one
    /// they run before this returns, so a field set on the result afterwards
    /// comes too late for them (`AddComponent<Pool>().capacity = 4` makes an
    /// empty pool): set such fields with AddComponentWith.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        OwnBeforeAdding(added);
        JoinSystem(added);
        Adopt(std::move(component));
        return added;
    }

    /// Adds a T whose fields `setFields(T&)` sets before any of its steps
    /// runs, inside a build or not:
    ///
    ///     object.AddComponentWith<Pool>([](Pool& pool) { pool.capacity = 4; });
    template <class T, std::invocable<T&> SetFields>
    T& AddComponentWith(SetFields&& setFields) {
        auto component = std::make_unique<T>();
        T& added = *component;
        OwnBeforeAdding(added);
        setFields(added);
        JoinSystem(added);
        Adopt(std::move(component));
        return added;
    }

    /// The first component that is (or derives from) T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = ComponentAs<T>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = ComponentAs<T>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    /// Depth-first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) {
                found.push_back(component);
            }
            return true;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;

    void HierarchyChanged(bool wasActive) override;

    // Lets the fields' setter of AddComponentWith reach this object.
    void OwnBeforeAdding(Component& component);
    void Adopt(std::unique_ptr<Component> component);

    // A kind that names a System is stepped by it (ComponentSystem.h): the
    // component joins it before any of its steps runs.
    template <class T>
    void JoinSystem(T& component) {
        if constexpr (requires { typename T::System; }) {
            using System = typename T::System;
            auto make = [](World& world) -> std::unique_ptr<ComponentSystem> {
                return std::make_unique<System>(world);
            };
            static_cast<System&>(SystemFor(typeid(System), make)).Join(component);
        }
    }
    ComponentSystem& SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&));

    // Calls visit(object) depth-first until it answers false.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (const Transform* child : transform_.Children()) {
            if (!child->GetGameObject().VisitTree(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

    ObjectHost& host_; // its World
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool kept_ = false;
};

/// Switches `object` on or off, unless it is gone or on its way out: the
/// closing steps of a screen that is being destroyed leave its parts be.
void SetActiveUnlessDestroying(const Ref<GameObject>& object, bool active);
/// The same for the object of `component`.
void SetActiveUnlessDestroying(const Ref<Component>& component, bool active);

} // namespace Engine
