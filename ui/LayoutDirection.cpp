#include "ui/LayoutDirection.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/services/Platform.h"
#include "platform/ui/Canvas.h"

#include <array>

namespace Game::UI {

bool LayoutDirection::IsRightToLeft(std::string_view localeCode) {
    const std::string_view language = localeCode.substr(0, localeCode.find_first_of("-_"));
    constexpr std::array<std::string_view, 6> kFromTheRight = {"ar", "fa", "he", "ps", "ur", "yi"};
    for (const std::string_view code : kFromTheRight) {
        if (language == code) {
            return true;
        }
    }
    return false;
}

void LayoutDirection::OnEnabled() {
    auto* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    if (!canvas || !Services::Platform::Has<Services::Localization>()) {
        return;
    }
    const Services::Locale* selected = Services::Platform::Get<Services::Localization>().SelectedLocale();
    canvas->rightToLeft = selected && IsRightToLeft(selected->code);
}

} // namespace Game::UI
