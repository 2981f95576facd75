#pragma once

#include <filesystem>
#include <string>

namespace Engine::Sdl {

/// What the desktop can do with a link: copy it or open it in the browser;
/// and with a file the game wrote itself (a saved picture): open it in the
/// program the desktop has for it.
class LinkActions {
public:
    virtual ~LinkActions() = default;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void OpenFile(const std::filesystem::path& file) = 0;
};

} // namespace Engine::Sdl
