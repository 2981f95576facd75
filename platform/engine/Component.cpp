#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

Component::~Component() {
    MarkDead();
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}
World& Component::GetWorld() const {
    return owner_->GetWorld();
}
Clock& Component::Time() const {
    return GetWorld().Time();
}
InputState& Component::Input() const {
    return GetWorld().Input();
}

void Component::Inject(const Container&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->ActiveInHierarchy()) {
        Log::Error("Routine not started: object '" + owner_->Name() + "' is inactive");
        return {};
    }
    return GetWorld().Routines().Start(routines_, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAllOwnedBy(routines_);
}

} // namespace Engine
