/*
 * Wires localization to the user's languages and to the string tables in the assets' "strings"
 * folder, both constructed before it.
 */
#include "app/DesktopScreenServices.h"

#include "platform/engine/World.h"

namespace Game {

DesktopScreenServices::DesktopScreenServices(Engine::World& world, const std::filesystem::path& assetsFolder)
    : strings_(assetsFolder / "strings", world.MainThread()), localization_(languages_, strings_) {}

} // namespace Game
