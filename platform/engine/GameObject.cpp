#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this, *this, world.Transforms()) {}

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
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    HierarchyChanged(wasActive);
}

void GameObject::HierarchyChanged(bool wasActive) {
    if (wasActive != ActiveInHierarchy()) {
        world_.PropagateActiveChange(*this);
    }
}

void GameObject::OwnBeforeAdding(Component& component) {
    component.owner_ = this;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    OwnBeforeAdding(added);
    components_.push_back(std::move(component));
    world_.Register(added);
}

ComponentSystem& GameObject::SystemFor(std::type_index kind, std::unique_ptr<ComponentSystem> (*make)(World&)) {
    return world_.SystemFor(kind, make);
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
