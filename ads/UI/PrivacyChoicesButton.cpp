#include "ads/UI/PrivacyChoicesButton.h"

#include "ads/MainThreadCallback.h"
#include "ads/ProvidedClient.h"
#include "platform/engine/Log.h"
#include "platform/services/ConsentClient.h"
#include "platform/services/Platform.h"

namespace Ads::UI {

void PrivacyChoicesButton::OnEnabled() {
    if (button) {
        button->onClick.Detach<&PrivacyChoicesButton::Button_OnClick>(this);
        button->onClick.Attach<&PrivacyChoicesButton::Button_OnClick>(this);
    }
}

void PrivacyChoicesButton::OnDisabled() {
    if (button) {
        button->onClick.Detach<&PrivacyChoicesButton::Button_OnClick>(this);
    }
}

void PrivacyChoicesButton::Button_OnClick() {
    if (auto* consent = ProvidedClient<Services::ConsentClient>("Consent")) {
        consent->ShowPrivacyOptionsForm(OnMainThread<&PrivacyChoicesButton::PrivacyForm_OnDismissed>(*this));
    }
}

void PrivacyChoicesButton::PrivacyForm_OnDismissed(std::optional<std::string> formError) {
    if (formError) {
        Engine::Log::Error(*formError);
    }
}

} // namespace Ads::UI
