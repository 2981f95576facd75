#pragma once

#include "platform/sdl/LinkActions.h"
#include "platform/services/LinkOpener.h"

namespace Engine::Sdl {

/// Links through SDL: the system clipboard and the default browser; also
/// the game's link opener on the desktop. Only a safe link
/// (Services::IsSafeLink: https:, or http: to this machine) is opened; SDL
/// hands it to xdg-open as one argument of its own. SDL reports success once
/// it has handed the address on, even when no program took it, so an
/// unopened link can only be logged when SDL itself fails.
class SystemLinks final : public LinkActions, public Services::LinkOpener {
public:
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    /// Only an absolute path to a regular file, as a file: link whose path
    /// is percent-encoded (never an option, never a second argument).
    void OpenFile(const std::filesystem::path& file) override;

    /// The file: link of an absolute path.
    static std::string FileUrl(const std::filesystem::path& file);
};

} // namespace Engine::Sdl
