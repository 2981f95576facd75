/*
 * Passes the container to a component through ComponentAccess, because Component::Inject is
 * protected.
 */
#include "platform/engine/Container.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentAccess.h"

namespace Engine {

void Container::Inject(Component& component) const {
    ComponentAccess::Inject(component, *this);
}

} // namespace Engine
