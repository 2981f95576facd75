#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Services {

/// Binds into a scene's container the device's services that the screens
/// call on (the localization, the share sheet, the link opener, the saved
/// pictures): each
/// resolves to the one provided at that moment, or to nothing. Set as the
/// World's scene bindings by whatever runs the World.
void BindScreenServices(Engine::Container& container);

/// A device service as the scene of `screen` binds it, for a screen part
/// that asks when it needs it rather than at injection (the parts cloned
/// at run time, which no container injects).
template <class Interface>
Engine::Ref<Interface> ScreenService(const Engine::Component& screen) {
    return screen.GetWorld().SceneContainer().Resolve<Interface>();
}

} // namespace Services
