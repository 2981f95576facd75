#pragma once

#include "platform/services/ShareSheet.h"

#include <string>
#include <vector>

namespace Engine::Headless {

/// Remembers every link it was asked to share.
class RecordingShareSheet final : public Services::ShareSheet {
public:
    std::vector<std::string> sharedLinks;
    void ShareLink(const std::string& link) override { sharedLinks.push_back(link); }
};

} // namespace Engine::Headless
