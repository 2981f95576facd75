#pragma once

#include <string>

namespace Services {

/// The device's native share sheet. What the user does in it is not
/// reported back.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Offers `link` as the only content: no text, subject, title or file.
    virtual void ShareLink(const std::string& link) = 0;
};

} // namespace Services
