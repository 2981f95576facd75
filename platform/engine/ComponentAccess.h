#pragma once

#include "platform/engine/Component.h"

namespace Engine {

/// The engine's reach into a component beyond what game code has: its
/// state and its steps, for the World, its step lists and systems, scene
/// objects and containers. Game code has no use for it.
class ComponentAccess {
public:
    static ComponentState& State(Component& component) { return component.state_; }
    static const ComponentState& State(const Component& component) { return component.state_; }
    /// `object` (placed by `transform`, in `host`'s World) owns the component.
    static void Own(Component& component, GameObject& object, Transform& transform, ObjectHost& host) {
        component.owner_ = &object;
        component.transform_ = &transform;
        component.host_ = &host;
    }
    /// Its memory goes soon: references to it read empty from now on.
    static void MarkDead(Component& component) { component.MarkDead(); }

    static void Inject(Component& component, const Container& container) { component.Inject(container); }
    static void Created(Component& component) { component.OnCreated(); }
    static void Enabled(Component& component) { component.OnEnabled(); }
    static void Disabled(Component& component) { component.OnDisabled(); }
    static void FirstFrame(Component& component) { component.OnFirstFrame(); }
    static void Frame(Component& component) { component.OnFrame(); }
    static void LateFrame(Component& component) { component.OnLateFrame(); }
    static void Destroyed(Component& component) { component.OnDestroyed(); }
};

} // namespace Engine
