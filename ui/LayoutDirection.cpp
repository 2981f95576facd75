#include "ui/LayoutDirection.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/ui/Canvas.h"

namespace Game::UI {

void LayoutDirection::OnEnabled() {
    auto* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    if (!canvas || !Services::Platform::Has<Services::Localization>()) {
        return;
    }
    const Services::Locale* selected = Services::Platform::Get<Services::Localization>().SelectedLocale();
    canvas->rightToLeft = selected && selected->direction == Services::TextDirection::RightToLeft;
}

} // namespace Game::UI
