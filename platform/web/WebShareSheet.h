#pragma once

#include "platform/services/ShareSheet.h"

#include <functional>
#include <string>

namespace Engine::Web {

/// Sharing in a browser: the system's share sheet through the Web Share
/// API where the browser has one; elsewhere (most desktop browsers) the
/// link is copied to the clipboard and a note on the page says so, or
/// shows the link itself when the clipboard refuses it.
class WebShareSheet final : public Services::ShareSheet {
public:
    /// `copiedNote` gives the note's text in the interface language.
    explicit WebShareSheet(std::function<std::string()> copiedNote) : copiedNote_(std::move(copiedNote)) {}

    void ShareLink(const std::string& link) override;

private:
    std::function<std::string()> copiedNote_;
};

} // namespace Engine::Web
