#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/LinkOpener.h"
#include "platform/ui/Button.h"

#include <string>

namespace Game::UI {

/// Turns a button into a link: a tap opens the address for this platform
/// in the device's browser (or the app that handles it).
class UrlOpener final : public Engine::Component {
public:
    // Authored.
    /// Opened on every platform but iPhone.
    std::string androidUrl;
    /// Opened on iPhone.
    std::string IosUrl;
    /// Optional: unset, the button on this component's own object is taken.
    Engine::Ref<Engine::UI::Button> connectedButton;

protected:
    void Inject(const Engine::Container& container) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetUrlOnPlatform();
    void OpenUrl();

    std::string _urlToOpen;
    Engine::Ref<Services::LinkOpener> linkOpener;
};

} // namespace Game::UI
