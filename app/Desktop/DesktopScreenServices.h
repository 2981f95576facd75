#pragma once

#include "app/Desktop/DesktopShareSheet.h"
#include "platform/sdl/FolderSavedPictures.h"
#include "platform/sdl/SdlSystemLanguages.h"
#include "platform/sdl/SystemLinks.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/services/SavedPictures.h"
#include "platform/services/ScreenBuzz.h"
#include "platform/services/ShareSheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Engine::Sdl {
class Application;
}

namespace Game {

/// The services the screens use on a desktop, provided for as long as this
/// lives: the user's languages as SDL reads them (or the one asked for),
/// string tables read in the background from the assets folder, links
/// opened in the system's browser, and the share sheet: the window's own
/// once there is one, a log line before; the pictures of plays saved in
/// the user's pictures folder and shared on that share sheet; and the
/// window's shake of its edge for the catch buzz. Make it after the World
/// and let it go first: string tables arrive through the World's
/// main-thread queue.
class DesktopScreenServices {
public:
    /// `chosenLanguages`, when not empty, stand in for the system's;
    /// `bakedPictures` is the build's folder of baked pictures (or empty).
    DesktopScreenServices(Engine::World& world, const std::filesystem::path& assetsFolder,
                          const std::filesystem::path& bakedPictures, std::vector<std::string> chosenLanguages = {});
    DesktopScreenServices(const DesktopScreenServices&) = delete;
    DesktopScreenServices& operator=(const DesktopScreenServices&) = delete;

    /// Shares show on the window's share sheet, and its labels are set in
    /// the interface language, until ShowOn(nullptr) (before the
    /// application goes).
    void ShowOn(Engine::Sdl::Application* app);

    Services::Localization& Localization() { return localization_; }
    /// The selected locale's code ("en" when none).
    std::string Language() const;

private:
    Engine::Sdl::SdlSystemLanguages languages_;
    Services::FileStringTableSource strings_;
    Services::Localization localization_;
    DesktopShareSheet shareSheet_{localization_};
    Engine::Sdl::SystemLinks links_;
    Engine::Sdl::FolderSavedPictures pictures_;

    Services::ProvidedService<Services::Localization> providedLocalization_{localization_};
    Services::ProvidedService<Services::ShareSheet> providedShareSheet_{shareSheet_};
    Services::ProvidedService<Services::LinkOpener> providedLinkOpener_{links_};
    Services::ProvidedService<Services::SavedPictures> providedPictures_{pictures_};
    std::optional<Services::ProvidedService<Services::ScreenBuzz>> providedBuzz_;
};

} // namespace Game
