/*
 * Passes the container itself to a component's own Inject step.
 */
#include "platform/engine/Container.h"

#include "platform/engine/Component.h"

namespace Engine {

void Container::Inject(Component& component) const {
    component.Inject(*this);
}

} // namespace Engine
