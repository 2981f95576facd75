#pragma once

#include "platform/sdl/LinkActions.h"

namespace Engine::Sdl {

/// Links through SDL: the system clipboard and the default browser.
/// SDL reports success once it has handed the address on, even when no
/// program took it, so an unopened link can only be logged when SDL itself
/// fails.
class SystemLinks final : public LinkActions {
public:
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
};

} // namespace Engine::Sdl
