#pragma once

#include "platform/services/LinkOpener.h"

#include <string>
#include <vector>

namespace Engine::Headless {

/// Remembers every address it was asked to open.
class RecordingLinkOpener final : public Services::LinkOpener {
public:
    std::vector<std::string> openedUrls;
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

} // namespace Engine::Headless
