#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Clock;
class ComponentSystem;
class Container;
class GameObject;
class InputState;
class ObjectHost;
class Transform;
class World;
struct ScreenSize;

/// What the engine keeps of each component: how far its lifecycle has come
/// and where it is stepped. Kept by the World, its step lists and its
/// systems, through ComponentAccess.
struct ComponentState {
    // The steps of the frame, as bits.
    static constexpr std::uint8_t kFirstFrameStep = 1;
    static constexpr std::uint8_t kFrameStep = 2;
    static constexpr std::uint8_t kLateStep = 4;

    ComponentSystem* system = nullptr; // the system that steps it, if its kind has one
    std::uint32_t systemIndex = 0;     // its place in that system's arrays
    std::uint64_t sequence = 0;        // creation order in the World, from 1
    std::uint8_t listedIn = 0;         // the World's step lists holding it
    std::uint8_t lacksSteps = 0;       // steps found not overridden
    bool created = false;
    bool enabled = false;
    bool started = false;
};

/// Base of everything that lives on a scene object. The engine calls the
/// moments below in this fixed order (the frame's steps around them: World::RunFrame):
///
///   Inject        once, before created, when built through a container
///   OnCreated     once, when the object is built (scene load or clone),
///                 whether or not it is active
///   OnEnabled     each time the object becomes active in the hierarchy
///                 (and once after created if it already is)
///   OnFirstFrame  once, in the first frame in which it is enabled
///   OnFrame       every frame while enabled
///   OnLateFrame   every frame while enabled, after all OnFrame steps and
///                 the routines
///   OnDisabled    each time the object stops being active; its routines
///                 are stopped too
///   OnDestroyed   once, at the end of the frame its object was destroyed in
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    /// Between its enabled and disabled steps.
    bool IsEnabled() const { return state_.enabled; }
    /// Its per-frame or late step may change something by itself, as time
    /// passes (see SetAnimated).
    bool IsAnimated() const { return animated_; }

    /// Starts `routine` on this component. Its first step runs inside this
    /// call. The routine stops when it finishes, when stopped, or when this
    /// component's object is deactivated. On an inactive object nothing runs
    /// and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Component() = default;

    Clock& Time() const;
    InputState& Input() const;
    /// The screen in pixels, as the World has it for this frame.
    ScreenSize Screen() const;

    /// Whether this component's per-frame and late steps change something
    /// by themselves as time passes (a countdown, a hold filling, a target
    /// running): while one that is animated takes part in a step, every
    /// frame runs. One whose steps only answer the frame's input or follow
    /// what others change clears it, so that a still screen can wait for
    /// the next input, timer or animation (World::StillFor). On unless
    /// cleared.
    void SetAnimated(bool animated) { animated_ = animated; }

    virtual void Inject(const Container& container);
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    // Reached only by components without the step of their own, which
    // thereby leave that step's list for good.
    virtual void OnFrame() { state_.lacksSteps |= ComponentState::kFrameStep; }
    virtual void OnLateFrame() { state_.lacksSteps |= ComponentState::kLateStep; }
    virtual void OnDestroyed() {}

private:
    friend class ComponentAccess;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr; // owner_'s
    ObjectHost* host_ = nullptr;     // owner_'s World
    RoutineChain routines_;          // its running routines, as the scheduler keeps them
    ComponentState state_;
    bool animated_ = true;
};

/// The component as a T (or a class derived from T), or nullptr. A final
/// type is told by its exact type, at a fraction of a dynamic_cast's cost:
/// in a browser's WebAssembly, the casts of the looks that backends take at
/// every component each frame were a fifth of a frame's script.
template <class T, class C>
requires std::is_base_of_v<Component, std::remove_const_t<C>> T* ComponentAs(C* component) {
    if constexpr (std::is_final_v<T>) {
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

} // namespace Engine
