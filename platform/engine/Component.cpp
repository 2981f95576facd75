/*
 * Forwards a component's requests to its transform and host. ComponentAccess::Own sets both
 * pointers, so the accessors and routine calls cannot be used in a component's constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Log.h"
#include "platform/engine/ObjectHost.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Transform.h"

namespace Engine {

Component::~Component() {
    // References to this component read empty from here on.
    MarkDead();
}

Transform& Component::GetTransform() const {
    return *transform_;
}
World& Component::GetWorld() const {
    return host_->GetWorld();
}
Clock& Component::Time() const {
    return host_->Time();
}
InputState& Component::Input() const {
    return host_->Input();
}
ScreenSize Component::Screen() const {
    return host_->Screen();
}

void Component::Inject(const Container&) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    const TransformOwner& object = transform_->Owner();
    // Checks the whole parent chain, so an inactive parent also refuses the routine.
    if (!object.ActiveInHierarchy()) {
        Log::Error("Routine not started: object '" + object.Name() + "' is inactive");
        return {};
    }
    // Filed under routines_, by which StopAllRoutines finds this component's routines.
    return host_->Routines().Start(routines_, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    host_->Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    host_->Routines().StopAllOwnedBy(routines_);
}

} // namespace Engine
