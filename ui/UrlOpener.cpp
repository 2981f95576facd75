/*
 * Resolves a link opener at injection, then on each enabling makes sure of the button, attaches
 * the tap handler and picks the address for the running platform. A tap passes that address to the
 * opener.
 */
#include "ui/UrlOpener.h"

#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/CurrentPlatform.h"

namespace Game::UI {

void UrlOpener::Inject(const Engine::Container& container) {
    linkOpener = container.Resolve<Services::LinkOpener>();
}

void UrlOpener::OnEnabled() {
    // A button found here is kept, so a later enabling searches again only if there is none.
    if (!connectedButton) {
        connectedButton = GetGameObject().GetComponent<Engine::UI::Button>();
    }
    if (connectedButton) {
        connectedButton->onClick.AttachOnce<&UrlOpener::OpenUrl>(this);
    }
    SetUrlOnPlatform();
}

void UrlOpener::OnDisabled() {
    if (connectedButton) {
        connectedButton->onClick.Detach<&UrlOpener::OpenUrl>(this);
    }
}

void UrlOpener::SetUrlOnPlatform() {
    _urlToOpen = Services::CurrentPlatform() == Services::RuntimePlatform::IPhonePlayer ? IosUrl : androidUrl;
}

void UrlOpener::OpenUrl() {
    // Without an opener the tap is logged as an error and opens nothing.
    if (!linkOpener) {
        Engine::Log::Error("UrlOpener: this device cannot open links");
        return;
    }
    linkOpener->OpenUrl(_urlToOpen);
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Link " + connectedButton->GetGameObject().Name() + " open!");
}

} // namespace Game::UI
