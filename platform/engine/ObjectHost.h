#pragma once

#include "platform/engine/ScreenSize.h"

#include <memory>
#include <typeindex>

namespace Engine {

class Clock;
class Component;
class ComponentSystem;
class Container;
class GameObject;
class InputState;
class RoutineScheduler;
class TransformStore;
class World;

/// What the scene objects and components of a World ask of it. The World
/// is the one host; its objects' own files know it only by this, so that
/// they need nothing of the World's, which needs theirs.
class ObjectHost {
public:
    World& GetWorld() const { return world_; }

    virtual Clock& Time() = 0;
    virtual InputState& Input() = 0;
    virtual ScreenSize Screen() const = 0;
    virtual RoutineScheduler& Routines() = 0;
    virtual TransformStore& Transforms() = 0;

    /// A component was added to one of the host's objects, which owns it
    /// now: inside a build it waits for the build to close, otherwise its
    /// created and enabled steps run.
    virtual void Register(Component& component) = 0;
    /// `object` may have switched on or off in the hierarchy: the enabled
    /// or disabled steps of its components and its descendants' run.
    virtual void PropagateActiveChange(GameObject& object) = 0;
    /// The system of that kind, made by `make` the first time.
    virtual ComponentSystem& SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&)) = 0;

    /// While alive, the components added to the host's objects collect in
    /// a build and get their lifecycle steps when it closes: installers
    /// bind first when asked, then every component is injected from
    /// `injector` when one is given. Builds nest (a created step may clone).
    class BuildScope {
    public:
        BuildScope(ObjectHost& host, const Container* injector, bool runInstallers = false) : host_(host) {
            host_.OpenBuild(injector, runInstallers);
        }
        ~BuildScope() { host_.CloseBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        ObjectHost& host_;
    };

protected:
    explicit ObjectHost(World& world) : world_(world) {}
    ~ObjectHost() = default;
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    virtual void OpenBuild(const Container* injector, bool runInstallers) = 0;
    virtual void CloseBuild() = 0;

private:
    World& world_;
};

} // namespace Engine
