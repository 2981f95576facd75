#pragma once

#include "platform/services/ShareSheet.h"

#include <string>

namespace Services {

/// Until the desktop has a share sheet of its own: writes the link to the log.
class LoggingShareSheet final : public ShareSheet {
public:
    void ShareLink(const std::string& link) override;
};

} // namespace Services
