#pragma once

#include "ads/UMPRequestManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Ads::UI {

/// Lets the player change the consent choice later: a tap on its button
/// shows the consent platform's privacy options form again, through the
/// scene's consent manager, which announces an answer that allows ads. The
/// new choice is the platform's to keep.
class PrivacyChoicesButton final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<UMPRequestManager> consentManager;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Button_OnClick();
};

} // namespace Ads::UI
