#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

class Component;
class World;

/// The dependency-injection container of one loaded scene. Installers bind
/// single instances of authored objects; every component built with this
/// container receives them in its Inject step, before its created step.
/// The container never makes the bound objects itself.
class Container final : public Object {
public:
    explicit Container(World& world) : world_(world) {}

    /// Binds `instance` as the single instance of T (T may be an interface
    /// the instance implements). The first binding of a type stays.
    template <class T, class Impl>
    void BindInstance(Impl& instance) {
        T* asBound = &instance;
        Bind<T>(Binding{static_cast<void*>(asBound), instance.AliveFlag()});
    }
    template <class T>
    void BindInstance(T& instance) {
        BindInstance<T, T>(instance);
    }
    /// Binds what `instance` refers to (a service that is not an engine
    /// object, say) as the single instance of T, for as long as it reads.
    template <class T>
    void BindReference(const Ref<T>& instance) {
        Bind<T>(Binding{static_cast<void*>(instance.Get()), instance.AliveFlagUnchecked()});
    }

    /// The bound single instance of T, or an empty reference.
    template <class T>
    Ref<T> Resolve() const {
        const auto it = bindings_.find(std::type_index(typeid(T)));
        if (it == bindings_.end()) {
            return {};
        }
        return Ref<T>(static_cast<T*>(it->second.instance), it->second.alive);
    }

    /// Clones `recipe` under `parent`, injecting every component of the clone
    /// before its created step.
    template <class T>
    T& Instantiate(const Template<T>& recipe, Transform* parent) const;

    void Inject(Component& component) const;

    World& GetWorld() const { return world_; }

private:
    struct Binding {
        void* instance;
        std::shared_ptr<const bool> alive;
    };

    template <class T>
    void Bind(Binding binding) {
        if (!bindings_.try_emplace(std::type_index(typeid(T)), std::move(binding)).second) {
            Log::Error(std::string("Container: ") + typeid(T).name() + " is bound already");
        }
    }

    World& world_;
    std::unordered_map<std::type_index, Binding> bindings_;
};

} // namespace Engine

#include "platform/engine/World.h"

namespace Engine {

template <class T>
T& Container::Instantiate(const Template<T>& recipe, Transform* parent) const {
    return world_.Instantiate(recipe, parent, this);
}

} // namespace Engine
