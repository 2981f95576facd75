#pragma once

#include "platform/engine/AudioMixer.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ObjectHost.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/ScreenInsets.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/StepList.h"
#include "platform/engine/Template.h"
#include "platform/engine/TransformStore.h"
#include "platform/engine/TweenRunner.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class Camera;
class Component;
class ComponentSystem;
class Container;
class GameObject;
class Transform;
class World;

/// Draws a finished frame; the backend's part of the frame loop.
class FrameDrawer {
public:
    virtual void DrawFrame(World& world) = 0;

protected:
    ~FrameDrawer() = default;
};

/// Builds one scene: makes its objects and components and sets their
/// authored values. Lifecycle steps run after it returns.
using SceneRecipe = std::function<void(World& world)>;

/// The engine: owns the scene objects, runs the frame loop and loads scenes.
///
/// Frame order (RunFrame), obeyed everywhere:
///   1. work posted from other threads
///   2. input snapshot
///   3. clock advance (scaled and unscaled delta)
///   4. first-frame steps of enabled components that have not had one
///   5. per-frame steps
///   6. routines whose wait is over
///   7. late per-frame steps
///   8. tweens and delayed calls
///   9. draw
///  10. end of frame: deferred destruction, then a requested scene load
///
/// Between frames the world may be still (StillFor): nothing it holds would
/// change in the next frame unless input comes. A backend then runs no
/// frame (nothing steps, nothing is drawn: the screen shows the last frame)
/// and lets the time pass (PassStillTime) until the input, the work posted,
/// or the timed wait that ends the stillness.
///
/// Each step walks its components in creation order and checks each when
/// its turn comes: components made during a step join from the next step;
/// one switched on during a step takes part if its turn is still to come;
/// components whose object was switched off or destroyed meanwhile are
/// skipped. Each step lists only the components that take part in it
/// (StepList), kept up to date as they are switched on and off; nothing is
/// copied. After the components, the per-frame and late steps run the
/// systems' loops, in the order the systems were made: a kind of component
/// that names a system (ComponentSystem) is stepped by it, in creation
/// order, by the same rules. Destruction is deferred, so every pointer met
/// inside a frame stays valid to its end.
class World final : private ObjectHost {
public:
    explicit World(ScreenSize screen = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects ----------------------------------------------------------------

    /// A new, active scene object under `parent` (nullptr: a root object).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Destroys the object and its descendants at the end of the frame.
    void Destroy(GameObject& object);
    /// The object (moved to the root) survives scene loads.
    void KeepAcrossLoads(GameObject& object);
    /// Destroys every object now, kept ones too, as the World's end does:
    /// for a shut-down whose services must outlive the components that use
    /// them but not the World. Outside a frame only.
    void DestroyEverything();

    /// Builds a fresh tree from `recipe` under `parent`; when `injector` is
    /// given, every new component is injected from it before it is created.
    template <class T>
    T& Instantiate(const Template<T>& recipe, Transform* parent, const Container* injector = nullptr) {
        const BuildScope scope(*this, injector);
        return recipe.Build(*this, parent);
    }

    std::vector<GameObject*> RootObjects() const;
    /// Calls visit(object) for each root object, in the order RootObjects
    /// lists them, making no list.
    template <class Visit>
    void VisitRootObjects(Visit&& visit) const {
        for (const auto& object : objects_) {
            if (IsRoot(*object)) {
                visit(*object);
            }
        }
    }
    /// The first component of type T in creation order (inactive objects
    /// included), or nullptr. For the app and tests; game code uses references.
    template <class T>
    T* FindComponent() const {
        for (Component* component : components_) {
            if (auto* typed = ComponentAs<T>(component)) {
                return typed;
            }
        }
        return nullptr;
    }
    /// Every component of type T in creation order (inactive objects
    /// included), appended to `into`; a backend reuses the vector each frame.
    template <class T>
    void FindComponents(std::vector<T*>& into) const {
        for (Component* component : components_) {
            if (auto* typed = ComponentAs<T>(component)) {
                into.push_back(typed);
            }
        }
    }

    // Scenes -----------------------------------------------------------------

    /// Registers the recipe of the next scene index (0, 1, ...).
    int AddScene(SceneRecipe recipe);
    /// Inside a frame, loads at the end of the frame; otherwise at once.
    /// Everything not kept across loads is destroyed, the scene is built
    /// again, its installers bind, then inject, created and enabled steps run.
    void LoadScene(int index);
    int ActiveSceneIndex() const { return activeScene_; }
    /// The container of the loaded scene.
    const Container& SceneContainer() const { return *container_; }
    /// Binds into the scene container now and into every new one, before
    /// the scene's installers do: how a backend hands each scene the
    /// device's services.
    void SetSceneBindings(std::function<void(Container&)> bind);

    // Frame loop -------------------------------------------------------------

    void RunFrame(float realDeltaSeconds, const FrameInput& input = {});
    /// How many real seconds the world stays still if no input comes: 0
    /// when its next frame has work of its own (work posted, components to
    /// start, a tween, a routine waiting for the next frame or a condition,
    /// an animated component taking part in a step, by the walk or by its
    /// system: Component::SetAnimated), else until the soonest timed wait ends, infinity when none does.
    /// Input is the backend's to weigh: a frame with input always runs.
    double StillFor() const;
    /// Lets `seconds` of real time pass while the world is still: its clocks
    /// move on, so timed waits end on time; nothing runs. Outside a frame.
    void PassStillTime(double seconds) { clock_.PassTime(seconds); }
    void SetDrawer(FrameDrawer* drawer) { drawer_ = drawer; }

    Clock& Time() override { return clock_; }
    const Clock& Time() const { return clock_; }
    InputState& Input() override { return input_; }
    /// The screen in pixels, as the backend measured it before this frame:
    /// it may change between any two frames (a turned phone, a resized
    /// window), and whatever lays itself out by it reads it afresh.
    ScreenSize Screen() const override { return screen_; }
    void SetScreen(ScreenSize screen) { screen_ = screen; }
    /// The part of the screen clear of notches and the system's bars.
    ScreenInsets SafeInsets() const { return safeInsets_; }
    void SetSafeInsets(ScreenInsets insets) { safeInsets_ = insets; }
    Camera* MainCamera() const;
    /// Every object's transform values, by slot (Transform::Slot).
    TransformStore& Transforms() override { return transforms_; }
    const TransformStore& Transforms() const { return transforms_; }
    RoutineScheduler& Routines() override { return routines_; }
    TweenRunner& Tweens() { return tweens_; }
    /// The sound: silent (but timed) until a backend sets its output.
    AudioMixer& Audio() { return audio_; }
    const AudioMixer& Audio() const { return audio_; }
    void SetAudioOutput(AudioOutput* output) { audio_.SetOutput(output); }
    MainThreadQueue& MainThread() { return mainThread_; }

private:
    // What its objects ask of it (ObjectHost).
    void Register(Component& component) override;
    void PropagateActiveChange(GameObject& object) override;
    ComponentSystem& SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&)) override;
    void OpenBuild(const Container* injector, bool runInstallers) override;
    void CloseBuild() override;
    ObjectHost& Host() { return *this; }

    struct Build {
        const Container* injector = nullptr;
        bool runInstallers = false;
        std::vector<Component*> components;
    };

    void FinishBuild(Build& build);
    void Create(Component& component);
    void SetEnabled(Component& component, bool enabled);
    void PropagateActive(GameObject& object, bool active);
    /// Enabled and not being destroyed. (Enabled implies active in the
    /// hierarchy: switching objects on and off keeps the two in step.)
    static bool IsLive(const Component& component);
    /// Live and having the step.
    template <std::uint8_t Step>
    static bool TakesPartIn(const Component& component);
    void JoinSteps(Component& component);
    /// Tells the component's system, if it has one, whether it takes part.
    static void TellSystem(const Component& component);
    void RunSystems(void (ComponentSystem::*step)());

    static bool IsRoot(const GameObject& object);
    void DestroyPending();
    void TearDown(GameObject& object);
    void CollectTree(GameObject& object, std::vector<GameObject*>& into);
    void PerformSceneLoad(int index);

    ScreenSize screen_;
    ScreenInsets safeInsets_;
    Clock clock_;
    InputState input_;
    RoutineScheduler routines_;
    TweenRunner tweens_{clock_};
    MainThreadQueue mainThread_;
    std::unique_ptr<Container> container_;
    AudioMixer audio_{clock_};

    TransformStore transforms_; // outlives the objects, whose transforms are views of it
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // creation order
    std::uint64_t nextSequence_ = 1;
    StepList firstFrameSteps_{ComponentState::kFirstFrameStep};
    StepList frameSteps_{ComponentState::kFrameStep};
    StepList lateSteps_{ComponentState::kLateStep};
    std::vector<Camera*> cameras_;                                                      // creation order
    std::vector<std::pair<std::type_index, std::unique_ptr<ComponentSystem>>> systems_; // in the order made
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Build> builds_;

    std::vector<SceneRecipe> scenes_;
    std::function<void(Container&)> sceneBindings_;
    std::optional<int> requestedScene_;
    int activeScene_ = -1;
    bool inFrame_ = false;
    FrameDrawer* drawer_ = nullptr;
};

} // namespace Engine
