#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

#include <optional>
#include <string>

namespace Ads::UI {

/// Lets the player change the consent choice later: a tap on its button
/// shows the consent platform's privacy options form again. The new choice
/// is the platform's to keep; form errors go to the error log.
class PrivacyChoicesButton final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::UI::Button> button;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Button_OnClick();
    void PrivacyForm_OnDismissed(std::optional<std::string> formError);
};

} // namespace Ads::UI
