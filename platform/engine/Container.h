#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectHost.h"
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
    explicit Container(ObjectHost& host) : host_(host) {}

    /// Binds `instance` as the single instance of T (T may be an interface
    /// the instance implements). The first binding of a type stays.
    template <class T, class Impl>
    void BindInstance(Impl& instance) {
        T* asBound = &instance;
        Bind<T>(Binding{{static_cast<void*>(asBound), instance.AliveFlag()}});
    }
    template <class T>
    void BindInstance(T& instance) {
        BindInstance<T, T>(instance);
    }
    /// Binds T to what `Lookup` answers each time T is resolved: a service
    /// that start-up or a test may provide, replace or withdraw while the
    /// scene is loaded. Binding the same lookup again changes nothing.
    template <class T, Ref<T> (*Lookup)()>
    void BindLookup() {
        const auto it = bindings_.find(std::type_index(typeid(T)));
        if (it != bindings_.end() && it->second.lookup == &LookedUp<T, Lookup>) {
            return;
        }
        Bind<T>(Binding{{}, &LookedUp<T, Lookup>});
    }

    /// The bound single instance of T, or an empty reference.
    template <class T>
    Ref<T> Resolve() const {
        const auto it = bindings_.find(std::type_index(typeid(T)));
        if (it == bindings_.end()) {
            return {};
        }
        const Bound bound = it->second.lookup ? it->second.lookup() : it->second.bound;
        return Ref<T>(static_cast<T*>(bound.instance), bound.alive);
    }

    /// Clones `recipe` under `parent`, injecting every component of the clone
    /// before its created step.
    template <class T>
    T& Instantiate(const Template<T>& recipe, Transform* parent) const {
        const ObjectHost::BuildScope build(host_, this);
        return recipe.Build(host_.GetWorld(), parent);
    }

    void Inject(Component& component) const;

    World& GetWorld() const { return host_.GetWorld(); }

private:
    struct Bound {
        void* instance = nullptr;
        std::shared_ptr<const bool> alive;
    };
    struct Binding {
        Bound bound;
        /// Set for a lookup binding, which `bound` does not hold.
        Bound (*lookup)() = nullptr;
    };

    template <class T, Ref<T> (*Lookup)()>
    static Bound LookedUp() {
        const Ref<T> found = Lookup();
        return Bound{static_cast<void*>(found.Get()), found.AliveFlagUnchecked()};
    }

    template <class T>
    void Bind(Binding binding) {
        if (!bindings_.try_emplace(std::type_index(typeid(T)), std::move(binding)).second) {
            Log::Error(std::string("Container: ") + typeid(T).name() + " is bound already");
        }
    }

    ObjectHost& host_; // its World
    std::unordered_map<std::type_index, Binding> bindings_;
};

} // namespace Engine
