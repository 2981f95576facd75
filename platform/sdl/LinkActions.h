#pragma once

#include <string>

namespace Engine::Sdl {

/// What the desktop can do with a link: copy it or open it in the browser.
class LinkActions {
public:
    virtual ~LinkActions() = default;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Engine::Sdl
