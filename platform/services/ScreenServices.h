#pragma once

namespace Engine {
class Container;
}

namespace Services {

/// Binds into a scene's container the device's services that the screens
/// call on (the share sheet, the link opener), those that are provided, so
/// that a screen resolves them as it resolves the scene's managers. Set as
/// the World's scene bindings by whatever runs the World.
void BindScreenServices(Engine::Container& container);

} // namespace Services
