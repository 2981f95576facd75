#include "ui/Scripts/Fonts/FontSetter.h"

#include "platform/services/Localization.h"
#include "platform/services/Platform.h"

#include <initializer_list>

namespace Game::Scripts::Fonts {

const Engine::UI::FontAssetRef& FontSetter::FontForSelectedLocale() const {
    if (!Services::Platform::Has<Services::Localization>()) {
        return defaultFont;
    }
    const Services::Localization& localization = Services::Platform::Get<Services::Localization>();
    const Services::Locale* selected = localization.SelectedLocale();
    struct Choice {
        std::initializer_list<const char*> codes;
        const Engine::UI::FontAssetRef& font;
    };
    // In this order: the first code whose available locale is the selected
    // one (the very locale, not merely the same language) chooses.
    const Choice choices[] = {
        {{"ja"}, japaneseFont}, {{"zh-Hant", "zh-Hans"}, zhHansFont},
        {{"hi"}, hindiFont},    {{"ar"}, arFont},
        {{"ko"}, krFont},       {{"th"}, thFont},
    };
    for (const Choice& choice : choices) {
        for (const char* code : choice.codes) {
            const Services::Locale* locale = localization.GetLocale(code);
            if (locale && locale == selected) {
                return choice.font;
            }
        }
    }
    return defaultFont;
}

void FontSetter::SetFont() {
    const Engine::UI::FontAssetRef& font = FontForSelectedLocale();
    for (const Engine::Ref<Engine::UI::Text>& text : texts) {
        if (text) {
            text->font = font;
        }
    }
    for (const Engine::Ref<Engine::UI::Text>& text : texts) {
        if (text) {
            text->fontStyle = Engine::UI::FontStyle::Normal;
        }
    }
}

} // namespace Game::Scripts::Fonts
