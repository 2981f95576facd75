#include "app/Browser/BrowserAccountServices.h"

#include "platform/engine/World.h"

namespace Game {

BrowserAccountServices::BrowserAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                                               const std::filesystem::path& sessionFile, bool ownsFolder)
    : transport_(world.MainThread()), sessions_(sessionFile, ownsFolder),
      firebase_(settings.HasFirebase()
                    ? std::make_unique<Services::Firebase::FirebaseCloud>(transport_, sessions_, settings.firebase)
                    : nullptr),
      offline_(firebase_ ? nullptr : std::make_unique<Services::UnconfiguredCloud>()),
      google_(settings.google, transport_) {}

} // namespace Game
