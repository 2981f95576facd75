/*
 * Drives the life of scene objects from creation to teardown, and the frame loop that steps them.
 * A new component is registered with a rising sequence number, then created and enabled at once
 * or, while a build is open, when that build closes. Enabling puts it on the step lists that
 * RunFrame walks; switching off, destroying and scene loads go through the same SetEnabled and
 * Destroy paths. Destroy only marks and queues, and DestroyPending frees later, so raw pointers
 * held in the lists outlast the steps that use them. The inFrame_ flag decides whether a scene
 * load happens now or waits for the frame's end.
 */
#include "platform/engine/World.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentAccess.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Installer.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {
ComponentState& State(Component& component) {
    return ComponentAccess::State(component);
}
const ComponentState& State(const Component& component) {
    return ComponentAccess::State(component);
}
} // namespace

// The members are built in their declared order, not in the order written here: clock_ is declared
// before routines_, which takes it, and must stay so.
World::World(ScreenSize screen)
    : ObjectHost(*this), screen_(screen), routines_(clock_), container_(std::make_unique<Container>(Host())) {
    components_.reserve(512);
}

World::~World() {
    // Runs while the members still exist, so the disabled and destroyed steps can still reach the
    // clock, the container and the transforms.
    DestroyEverything();
}

void World::DestroyEverything() {
    inFrame_ = true; // Destroy defers to the frame's end, which DestroyPending is
    for (GameObject* root : RootObjects()) {
        Destroy(*root);
    }
    DestroyPending();
    inFrame_ = false;
}

// Objects ---------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(Host(), std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        object.GetTransform().Attach(parent);
    }
    return object;
}

// Marks the whole tree at once but queues only its top object. After a parent is destroyed, the
// same call on one of its children returns early, because the child is already marked.
void World::Destroy(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        member->destroying_ = true;
        for (const auto& component : member->components_) {
            // Comes after the mark is set: TellSystem asks IsLive, which is now false, so the
            // system stops stepping this component within the current frame.
            TellSystem(*component);
        }
    }
    pendingDestroy_.push_back(&object);
}

void World::KeepAcrossLoads(GameObject& object) {
    // The move to the root is needed because PerformSceneLoad looks at kept_ on root objects only;
    // a kept child would go down with its parent.
    object.GetTransform().SetParent(nullptr, true);
    object.kept_ = true;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (IsRoot(*object)) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

bool World::IsRoot(const GameObject& object) {
    return !object.GetTransform().Parent();
}

void World::CollectTree(GameObject& object, std::vector<GameObject*>& into) {
    // An object comes before its descendants, so teardown steps reach parents first.
    into.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        CollectTree(child->GetGameObject(), into);
    }
}

// Builds and lifecycle ----------------------------------------------------------

void World::OpenBuild(const Container* injector, bool runInstallers) {
    // Builds nest as a stack, and Register adds a component to the innermost one.
    builds_.push_back(Build{injector, runInstallers, {}});
}

void World::CloseBuild() {
    // Taken off the stack first: the steps it runs may open builds of their own.
    Build build = std::move(builds_.back());
    builds_.pop_back();
    FinishBuild(build);
}

void World::Register(Component& component) {
    State(component).sequence = nextSequence_++;
    components_.push_back(&component);
    // The cast finds a Camera only once the object's Camera part is under construction or built,
    // so Register must not be called from the Component base constructor.
    if (auto* camera = dynamic_cast<Camera*>(&component)) {
        cameras_.push_back(camera);
    }
    if (!builds_.empty()) {
        builds_.back().components.push_back(&component);
        return;
    }
    Create(component);
    // Checked after Create because the created step may itself have switched off or destroyed the
    // object.
    if (component.GetGameObject().ActiveInHierarchy() && !component.GetGameObject().destroying_) {
        SetEnabled(component, true);
    }
}

// Works in whole passes: installers bind before anything is injected, injection ends before the
// first created step, and created steps end before this function enables anything. A component can
// therefore rely on its siblings being injected when its created step runs. Each pass tests for
// destruction afresh, since an earlier step may have destroyed an object.
void World::FinishBuild(Build& build) {
    auto skipped = [](const Component* component) { return component->GetGameObject().destroying_; };
    if (build.runInstallers) {
        for (Component* component : build.components) {
            if (auto* installer = dynamic_cast<Installer*>(component); installer && !skipped(component)) {
                installer->InstallBindings(*container_);
            }
        }
    }
    if (build.injector) {
        for (Component* component : build.components) {
            if (!skipped(component)) {
                build.injector->Inject(*component);
            }
        }
    }
    for (Component* component : build.components) {
        if (!skipped(component)) {
            Create(*component);
        }
    }
    for (Component* component : build.components) {
        const ComponentState& state = State(*component);
        // A created step may already have switched an object on, which enables its created
        // components through PropagateActive; those are passed over here.
        if (state.created && !state.enabled && !skipped(component) && component->GetGameObject().ActiveInHierarchy()) {
            SetEnabled(*component, true);
        }
    }
}

void World::Create(Component& component) {
    bool& created = State(component).created;
    if (created) {
        return;
    }
    // Set before the step runs, so that a nested call does not run it twice and an object switched
    // on from inside the step counts as created.
    created = true;
    ComponentAccess::Created(component);
}

// A call that changes nothing returns early, so enabled and disabled steps strictly alternate for
// a component.
void World::SetEnabled(Component& component, bool enabled) {
    bool& isEnabled = State(component).enabled;
    if (isEnabled == enabled) {
        return;
    }
    // Must precede TellSystem, which reads the flag through IsLive.
    isEnabled = enabled;
    TellSystem(component);
    if (enabled) {
        JoinSteps(component);
        ComponentAccess::Enabled(component);
    } else {
        component.StopAllRoutines();
        ComponentAccess::Disabled(component);
    }
}

void World::PropagateActiveChange(GameObject& object) {
    // Passes on the effective state: an object switched on under an inactive parent yields false,
    // and its components simply stay off.
    PropagateActive(object, object.ActiveInHierarchy());
}

void World::PropagateActive(GameObject& object, bool active) {
    // Steps may add components or move children: walk by index and copy.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.ActiveInHierarchy() != active) {
            return; // a step switched it back; that switch did the rest
        }
        Component& component = *object.components_[i];
        if (!active) {
            // Switching off applies to all components, but switching on skips those not yet
            // created: they belong to an open build, and FinishBuild enables them.
            SetEnabled(component, false);
        } else if (State(component).created && !object.destroying_) {
            SetEnabled(component, true);
        }
    }
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) {
        GameObject& childObject = child->GetGameObject();
        // A child switched off by its own flag stays off whatever its parent does. The second test
        // drops children that an earlier step moved out of this tree after the list was copied.
        if (childObject.activeSelf_ && childObject.GetTransform().IsChildOf(object.GetTransform())) {
            PropagateActive(childObject, active);
        }
    }
}

bool World::IsLive(const Component& component) {
    return State(component).enabled && !component.GetGameObject().destroying_;
}

template <std::uint8_t Step>
bool World::TakesPartIn(const Component& component) {
    return IsLive(component) && !(State(component).lacksSteps & Step);
}

void World::TellSystem(const Component& component) {
    const ComponentState& state = State(component);
    if (state.system) {
        // Requires started as well, so a system does not step a component before its first-frame
        // step has begun.
        state.system->SetTakesPart(state.systemIndex, IsLive(component) && state.started);
    }
}

void World::RunSystems(void (ComponentSystem::*step)()) {
    // A system made during the step (with its first member) waits for the next.
    const std::size_t count = systems_.size();
    // Indexed because a step may add to systems_ and reallocate it, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        (*systems_[i].second.*step)();
    }
}

ComponentSystem& World::SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&)) {
    for (const auto& [madeFor, system] : systems_) {
        if (madeFor == kind) {
            return *system;
        }
    }
    std::unique_ptr<ComponentSystem> made = make(*this);
    made->transforms_ = &transforms_;
    // Systems are held by pointer, so the reference returned here stays good when the vector
    // grows.
    return *systems_.emplace_back(kind, std::move(made)).second;
}

// A component that has not started joins only the first-frame list; RunFrame calls this again once
// it has started, and then it joins the frame and late lists it has steps for.
void World::JoinSteps(Component& component) {
    const ComponentState& state = State(component);
    if (!state.started) {
        firstFrameSteps_.Join(component);
        return;
    }
    if (!(state.lacksSteps & ComponentState::kFrameStep)) {
        frameSteps_.Join(component);
    }
    if (!(state.lacksSteps & ComponentState::kLateStep)) {
        lateSteps_.Join(component);
    }
}

Camera* World::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->GetGameObject().ActiveInHierarchy() && !camera->GetGameObject().IsDestroying()) {
            return camera;
        }
    }
    return nullptr;
}

// Scenes ------------------------------------------------------------------------

int World::AddScene(SceneRecipe recipe) {
    scenes_.push_back(std::move(recipe));
    return static_cast<int>(scenes_.size()) - 1;
}

void World::LoadScene(int index) {
    // With three scenes, indices 0 to 2 pass; -1 and 3 are logged and ignored.
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        Log::Error("Scene " + std::to_string(index) + " is not in the scene list");
        return;
    }
    if (inFrame_) {
        // The last request wins: asking for scene 1 and then scene 2 in one frame loads only scene
        // 2.
        requestedScene_ = index;
    } else {
        PerformSceneLoad(index);
    }
}

void World::SetSceneBindings(std::function<void(Container&)> bind) {
    sceneBindings_ = std::move(bind);
    if (sceneBindings_) {
        sceneBindings_(*container_);
    }
}

void World::PerformSceneLoad(int index) {
    for (GameObject* root : RootObjects()) {
        if (!root->kept_) {
            Destroy(*root);
        }
    }
    // Runs before the container is replaced, so the old scene's destroyed steps still have the old
    // container alive.
    DestroyPending();
    container_ = std::make_unique<Container>(Host());
    if (sceneBindings_) {
        sceneBindings_(*container_);
    }
    activeScene_ = index;
    const BuildScope scope(*this, container_.get(), true);
    scenes_[static_cast<std::size_t>(index)](*this);
}

// Frame loop ------------------------------------------------------------------

void World::RunFrame(float realDeltaSeconds, const FrameInput& input) {
    inFrame_ = true;
    mainThread_.RunPosted();
    input_.Apply(input);
    clock_.Advance(realDeltaSeconds);

    // The current nextSequence_ marks where the walk ends: if it is 8, the components present have
    // numbers 1 to 7, and one made during the walk gets 8 or more.
    firstFrameSteps_.Walk(
        nextSequence_, [](const Component& component) { return IsLive(component) && !State(component).started; },
        [this](Component& component) {
            // Set before TellSystem, which reads it, and before the step, so that re-enabling
            // within the step does not queue a second first frame.
            State(component).started = true;
            TellSystem(component);
            ComponentAccess::FirstFrame(component);
            if (IsLive(component)) {
                JoinSteps(component);
            }
            return false; // started: off this list for good
        });
    // A component switched off in its own step leaves at the next walk.
    frameSteps_.Walk(nextSequence_, TakesPartIn<ComponentState::kFrameStep>, [](Component& component) {
        ComponentAccess::Frame(component);
        return !(State(component).lacksSteps & ComponentState::kFrameStep);
    });
    RunSystems(&ComponentSystem::OnFrame);
    routines_.ResumeReady();
    lateSteps_.Walk(nextSequence_, TakesPartIn<ComponentState::kLateStep>, [](Component& component) {
        ComponentAccess::LateFrame(component);
        return !(State(component).lacksSteps & ComponentState::kLateStep);
    });
    RunSystems(&ComponentSystem::OnLateFrame);
    tweens_.Advance();
    if (drawer_) {
        drawer_->DrawFrame(*this);
    }

    DestroyPending();
    // The request is cleared before loading, and inFrame_ is still true, so a LoadScene call made
    // by the new scene's steps waits for the end of the next frame instead of nesting.
    if (const std::optional<int> scene = std::exchange(requestedScene_, std::nullopt)) {
        PerformSceneLoad(*scene);
    }
    inFrame_ = false;
}

double World::StillFor() const {
    // Only animated components keep the frame and late steps busy; a pending first-frame step
    // counts for any live component.
    const auto animates = [](const Component& component) { return IsLive(component) && component.IsAnimated(); };
    const bool stepsToRun = firstFrameSteps_.Any([](const Component& component) {
        return IsLive(component) && !State(component).started;
    }) || frameSteps_.Any([&](const Component& component) {
        return animates(component) && !(State(component).lacksSteps & ComponentState::kFrameStep);
    }) || lateSteps_.Any([&](const Component& component) {
        return animates(component) && !(State(component).lacksSteps & ComponentState::kLateStep);
    }) || std::any_of(systems_.begin(), systems_.end(), [](const auto& entry) { return entry.second->AnyAnimated(); });
    if (stepsToRun || !mainThread_.Empty() || tweens_.RunningCount() > 0 || routines_.PollsEveryFrame()) {
        return 0.0;
    }
    return routines_.SecondsUntilSoonestWait();
}

// Destruction -------------------------------------------------------------------

void World::DestroyPending() {
    // Steps run by TearDown may destroy further objects; they land in the emptied queue and are
    // handled by the next round.
    while (!pendingDestroy_.empty()) {
        const std::vector<GameObject*> batch = std::exchange(pendingDestroy_, {});
        for (GameObject* object : batch) {
            TearDown(*object);
        }
    }
}

void World::TearDown(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // The whole tree is disabled before the first destroyed step runs. The loops go by index
    // because these steps may add components.
    for (GameObject* member : tree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            SetEnabled(*member->components_[i], false);
        }
    }
    for (GameObject* member : tree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            Component& component = *member->components_[i];
            // SetEnabled stops routines before the disabled step, so this catches any which that
            // step started.
            component.StopAllRoutines();
            if (State(component).created) {
                ComponentAccess::Destroyed(component);
            }
        }
    }
    object.GetTransform().Detach();

    // Collect again: a destroyed step may have added children or components.
    tree.clear();
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        for (auto& component : member->components_) {
            component->StopAllRoutines();
            if (const ComponentState& state = State(*component); state.system) {
                state.system->Leave(state.systemIndex);
            }
            ComponentAccess::MarkDead(*component);
        }
        member->MarkDead();
    }
    // The lists of raw pointers are purged while the dead components can still be asked IsAlive;
    // erasing from objects_, which frees them, has to come last.
    std::erase_if(components_, [](const Component* component) { return !component->IsAlive(); });
    for (StepList* steps : {&firstFrameSteps_, &frameSteps_, &lateSteps_}) {
        steps->ForgetDead();
    }
    for (const auto& entry : systems_) {
        entry.second->ForgetLeft();
    }
    std::erase_if(cameras_, [](const Camera* camera) { return !camera->IsAlive(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& candidate) { return !candidate->IsAlive(); });
}

} // namespace Engine
