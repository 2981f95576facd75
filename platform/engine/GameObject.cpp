/*
 * Keeps a scene object's active state in step with its hierarchy and takes in its components. The
 * host hears of a change only when the combined state of the object and its ancestors flips, not
 * whenever one flag does. A new component gets its owner first, is then stored here, and is
 * registered with the host last.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentAccess.h"

namespace Engine {

GameObject::GameObject(ObjectHost& host, std::string name)
    : host_(host), name_(std::move(name)), transform_(*this, *this, host.Transforms()) {}

GameObject::~GameObject() {
    MarkDead();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* node = &transform_; node; node = node->Parent()) {
        if (!node->GetGameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Read before the flag changes, for comparison afterwards. Under an inactive parent both
    // answers are false, so the host is not told.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    HierarchyChanged(wasActive);
}

void GameObject::HierarchyChanged(bool wasActive) {
    if (wasActive != ActiveInHierarchy()) {
        host_.PropagateActiveChange(*this);
    }
}

void GameObject::OwnBeforeAdding(Component& component) {
    ComponentAccess::Own(component, *this, transform_, host_);
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    OwnBeforeAdding(added);
    // Stored before registering, so the host meets a component that this object already lists.
    components_.push_back(std::move(component));
    host_.Register(added);
}

ComponentSystem& GameObject::SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&)) {
    return host_.SystemFor(kind, make);
}

void SetActiveUnlessDestroying(const Ref<GameObject>& object, bool active) {
    if (object && !object->IsDestroying()) {
        object->SetActive(active);
    }
}

void SetActiveUnlessDestroying(const Ref<Component>& component, bool active) {
    if (component) {
        SetActiveUnlessDestroying(component->GetGameObject(), active);
    }
}

} // namespace Engine
