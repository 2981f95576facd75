#pragma once

#include "platform/services/UnconfiguredAccounts.h"

namespace Game {

/// The account services of a desktop, provided for as long as this lives:
/// no cloud and no Google client are set up yet, and a desktop has no Sign
/// in with Apple, so the game plays offline and the sign-in screen says
/// that signing in is not set up in this build. Make it after the World
/// and let it go first: the services call back into the World.
class DesktopAccountServices {
public:
    DesktopAccountServices() = default;
    DesktopAccountServices(const DesktopAccountServices&) = delete;
    DesktopAccountServices& operator=(const DesktopAccountServices&) = delete;

private:
    Services::UnconfiguredAccounts accounts_;
};

} // namespace Game
