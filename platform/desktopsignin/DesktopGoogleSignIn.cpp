/*
 * Holds the settings, transport, crypto and main-thread queue, and hands them to each new
 * LoopbackGoogleSignIn, which runs the flow itself.
 */
#include "platform/desktopsignin/DesktopGoogleSignIn.h"

#include "platform/desktopsignin/LoopbackGoogleSignIn.h"

namespace Services::DesktopSignIn {

DesktopGoogleSignIn::DesktopGoogleSignIn(GoogleDesktopSettings settings, Http::Transport& transport, Crypto& crypto,
                                         Engine::MainThreadQueue& mainThread)
    : settings_(std::move(settings)), transport_(transport), crypto_(crypto), mainThread_(mainThread) {}

std::unique_ptr<GoogleSignInInstance>
DesktopGoogleSignIn::CreateInstance(std::shared_ptr<const GoogleSignInConfiguration> configuration) {
    // The instance keeps a reference to settings_, not a copy, so it must not outlive this
    // service.
    return std::make_unique<LoopbackGoogleSignIn>(std::move(configuration), settings_, transport_, crypto_,
                                                  mainThread_);
}

} // namespace Services::DesktopSignIn
