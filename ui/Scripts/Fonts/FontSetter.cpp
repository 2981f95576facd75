/*
 * Picks one font by the selected locale and puts it on the authored labels. The lookup tries the
 * named fonts, then moreFonts, then defaultFont, and the first match wins, so a code listed in
 * both takes the named font. The font is handed around as a reference to this component's own
 * data.
 */
#include "ui/Scripts/Fonts/FontSetter.h"

#include "platform/services/Localization.h"
#include "platform/services/ScreenServices.h"

namespace Game::Scripts::Fonts {

const std::array<FontSetter::NamedFont, 6>& FontSetter::NamedFonts() {
    // Member pointers let one static table serve every instance; the lookup applies them to its
    // own object.
    static constexpr std::array<NamedFont, 6> kNamed = {{
        {"ja", nullptr, &FontSetter::japaneseFont},
        {"zh-Hans", "zh-Hant", &FontSetter::zhHansFont},
        {"hi", nullptr, &FontSetter::hindiFont},
        {"ar", nullptr, &FontSetter::arFont},
        {"ko", nullptr, &FontSetter::krFont},
        {"th", nullptr, &FontSetter::thFont},
    }};
    return kNamed;
}

const Engine::UI::FontAssetRef& FontSetter::FontForSelectedLocale() const {
    const Engine::Ref<Services::Localization> localization = Services::ScreenService<Services::Localization>(*this);
    if (!localization) {
        return defaultFont;
    }
    const Services::Locale* selected = localization->SelectedLocale();
    // The very locale, not merely the same language: a code that is not
    // among the available locales never matches.
    const auto isSelected = [&](const char* code) {
        const Services::Locale* locale = code ? localization->GetLocale(code) : nullptr;
        // Without the null test, a failed lookup would match when no locale is selected.
        return locale && locale == selected;
    };
    for (const NamedFont& named : NamedFonts()) {
        // With "zh-Hant" selected, `code` fails and `alsoFor` matches, giving zhHansFont.
        if (isSelected(named.code) || isSelected(named.alsoFor)) {
            return this->*named.font;
        }
    }
    for (const LocaleFont& more : moreFonts) {
        if (isSelected(more.code.c_str())) {
            return more.font;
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
