/*
 * Wires up the desktop's cloud, session and sign-in services, and drains their requests before the
 * game quits. The services share one transport and the World's main-thread queue, where answers
 * wait until somebody runs them.
 */
#include "app/Desktop/DesktopAccountServices.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/World.h"

namespace Game {

DesktopAccountServices::DesktopAccountServices(Engine::World& world, const GameSettings::CloudSettings& settings,
                                               const std::filesystem::path& sessionFile, SessionStore::Places places,
                                               SessionStore::Access access)
    : mainThread_(world.MainThread()), transport_(mainThread_), sessions_(sessionFile, mainThread_, places, access),
      cloud_(transport_, sessions_, settings,
             access == SessionStore::Access::ReadOnly ? RestCloudServices::Access::ReadOnly
                                                      : RestCloudServices::Access::ReadWrite),
      google_(settings.google, transport_, crypto_, world.MainThread()) {}

void DesktopAccountServices::FinishRequests(std::chrono::milliseconds limit) {
    // One deadline for the whole chain: a request sent by an answer gets only the time that is
    // left.
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        mainThread_.RunPosted();
        // A wait of zero only asks. The queue is looked at last, so an answer posted between the
        // two checks still gets another round.
        if (transport_.WaitUntilIdle(std::chrono::milliseconds(0)) && mainThread_.Empty()) {
            return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0)) {
            Engine::Log::Info("Quitting with cloud requests still unanswered");
            return;
        }
        // The result can be dropped, as the next round runs the answers and checks again.
        transport_.WaitUntilIdle(left);
    }
}

std::filesystem::path DesktopAccountServices::SessionFileBeside(const std::filesystem::path& preferencesFile) {
    // Without this case an empty path would become a session.json in the working directory.
    return preferencesFile.empty() ? std::filesystem::path() : preferencesFile.parent_path() / "session.json";
}

} // namespace Game
