#pragma once

#include "platform/services/LoggingShareSheet.h"

#include <filesystem>

namespace Engine::Sdl {
class ShareSheetOverlay;
}
namespace Services {
class Localization;
}

namespace Game {

/// The desktop's share sheet: the window's in-game sheet ("Copy link",
/// "Open", closed by a tap outside it) in the interface language, or, while
/// there is no window, a log line.
class DesktopShareSheet final : public Services::ShareSheet {
public:
    explicit DesktopShareSheet(Services::Localization& localization) : localization_(localization) {}

    /// Shares on `overlay` from now on; nullptr goes back to logging.
    void ShowOn(Engine::Sdl::ShareSheetOverlay* overlay) { overlay_ = overlay; }

    void ShareLink(const std::string& link) override;
    /// Offers a file the game wrote (a saved picture) the same way: "Copy
    /// link" copies its place, "Open" opens it.
    void ShareFile(const std::filesystem::path& file);

private:
    /// The window's sheet with its labels in the interface language.
    Engine::Sdl::ShareSheetOverlay& Labelled();

    Services::Localization& localization_;
    Engine::Sdl::ShareSheetOverlay* overlay_ = nullptr;
    Services::LoggingShareSheet log_;
};

} // namespace Game
