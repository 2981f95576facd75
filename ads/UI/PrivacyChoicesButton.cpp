/*
 * Ties the button's click to the consent form only while the component is enabled; if either
 * reference is unset, the step that needs it does nothing.
 */
#include "ads/UI/PrivacyChoicesButton.h"

namespace Ads::UI {

void PrivacyChoicesButton::OnEnabled() {
    if (button) {
        button->onClick.AttachOnce<&PrivacyChoicesButton::Button_OnClick>(this);
    }
}

void PrivacyChoicesButton::OnDisabled() {
    if (button) {
        button->onClick.Detach<&PrivacyChoicesButton::Button_OnClick>(this);
    }
}

void PrivacyChoicesButton::Button_OnClick() {
    if (consentManager) {
        consentManager->ShowPrivacyOptionsForm();
    }
}

} // namespace Ads::UI
