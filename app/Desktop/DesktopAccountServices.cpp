#include "app/Desktop/DesktopAccountServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Game {

DesktopAccountServices::DesktopAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                                               const std::filesystem::path& sessionFile, SessionStore::Places places,
                                               SessionStore::Access access)
    : transport_(world.MainThread()), sessions_(sessionFile, world.MainThread(), places, access),
      cloud_(transport_, sessions_, settings,
             access == SessionStore::Access::ReadOnly ? RestCloudServices::Access::ReadOnly
                                                      : RestCloudServices::Access::ReadWrite),
      google_(settings.google, transport_, crypto_, world.MainThread()) {}

void DesktopAccountServices::FinishRequests(std::chrono::milliseconds limit) {
    if (!transport_.WaitUntilIdle(limit)) {
        Engine::Log::Info("Quitting with cloud requests still unanswered");
    }
}

std::filesystem::path DesktopAccountServices::SessionFileBeside(const std::filesystem::path& preferencesFile) {
    return preferencesFile.empty() ? std::filesystem::path() : preferencesFile.parent_path() / "session.json";
}

} // namespace Game
