#pragma once

#include "platform/services/FileStringTableSource.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SystemLanguages.h"

#include <filesystem>

namespace Engine {
class World;
}

namespace Game {

/// The services the screens use on a desktop, provided for as long as this
/// lives: the user's languages, string tables read in the background from
/// the assets folder, and stand-ins that log the links a phone would share
/// or open. Make it after the World and let it go first: string tables
/// arrive through the World's main-thread queue.
class DesktopScreenServices {
public:
    DesktopScreenServices(Engine::World& world, const std::filesystem::path& assetsFolder);
    DesktopScreenServices(const DesktopScreenServices&) = delete;
    DesktopScreenServices& operator=(const DesktopScreenServices&) = delete;

private:
    Services::PosixSystemLanguages languages_;
    Services::FileStringTableSource strings_;
    Services::Localization localization_;
    Services::LoggingShareSheet shareSheet_;
    Services::LoggingLinkOpener linkOpener_;

    Services::ProvidedService<Services::Localization> providedLocalization_{localization_};
    Services::ProvidedService<Services::ShareSheet> providedShareSheet_{shareSheet_};
    Services::ProvidedService<Services::LinkOpener> providedLinkOpener_{linkOpener_};
};

} // namespace Game
