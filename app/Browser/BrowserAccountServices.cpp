/*
 * Wires one fetch transport into both the cloud and the Google sign-in, and turns folder ownership
 * into the cloud's read-write or read-only access.
 */
#include "app/Browser/BrowserAccountServices.h"

#include "platform/engine/World.h"

namespace Game {

// The transport and session store are declared before the cloud, so they exist when it takes them.
BrowserAccountServices::BrowserAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                                               const std::filesystem::path& sessionFile, bool ownsFolder)
    : transport_(world.MainThread()), sessions_(sessionFile, ownsFolder),
      cloud_(transport_, sessions_, settings,
             ownsFolder ? RestCloudServices::Access::ReadWrite : RestCloudServices::Access::ReadOnly),
      google_(settings.google, transport_) {}

} // namespace Game
