#include "ui/UrlOpener.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/CurrentPlatform.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Platform.h"

namespace Game::UI {

void UrlOpener::OnEnabled() {
    if (!connectedButton) {
        connectedButton = GetGameObject().GetComponent<Engine::UI::Button>();
    }
    if (connectedButton) {
        connectedButton->onClick.Detach<&UrlOpener::OpenUrl>(this);
        connectedButton->onClick.Attach<&UrlOpener::OpenUrl>(this);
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
    if (!Services::Platform::Has<Services::LinkOpener>()) {
        Engine::Log::Error("UrlOpener: this device cannot open links");
        return;
    }
    Services::Platform::Get<Services::LinkOpener>().OpenUrl(_urlToOpen);
    Engine::Log::Info("Link " + connectedButton->GetGameObject().Name() + " open!");
}

} // namespace Game::UI
