/*
 * Takes the canvas's side from the selected locale; without a canvas or localization service the
 * canvas stays as it was.
 */
#include "ui/LayoutDirection.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/ScreenServices.h"
#include "platform/ui/Canvas.h"

namespace Game::UI {

void LayoutDirection::OnEnabled() {
    auto* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    const Engine::Ref<Services::Localization> localization = Services::ScreenService<Services::Localization>(*this);
    if (!canvas || !localization) {
        return;
    }
    const Services::Locale* selected = localization->SelectedLocale();
    // Assigned either way, so a left-to-right language, or no selected locale, turns the flag off
    // again.
    canvas->rightToLeft = selected && selected->direction == Services::TextDirection::RightToLeft;
}

} // namespace Game::UI
