#pragma once

#include <string>

namespace Services {

/// Opens a web address in the device's browser, or in the app that handles
/// that address. The outcome is not reported back.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Services
