#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace Game::Scripts::Fonts {

/// Gives its labels the font that can show the interface language (for the
/// scripts the default font lacks) and the normal style, each time it is
/// enabled. A change of language shows after the next enabling.
class FontSetter final : public Engine::Component {
public:
    /// The font of one more language, by locale code.
    struct LocaleFont {
        std::string code;
        Engine::UI::FontAssetRef font;
    };
    /// A named font field and the locale codes it serves: `code`, the
    /// language whose font it holds, and `alsoFor`, a second one or nullptr.
    struct NamedFont {
        const char* code;
        const char* alsoFor;
        Engine::UI::FontAssetRef FontSetter::*font;
    };

    // Authored.
    std::vector<Engine::Ref<Engine::UI::Text>> texts;
    Engine::UI::FontAssetRef arFont;
    Engine::UI::FontAssetRef krFont;
    Engine::UI::FontAssetRef thFont;
    /// Chinese, simplified and traditional alike.
    Engine::UI::FontAssetRef zhHansFont;
    Engine::UI::FontAssetRef hindiFont;
    Engine::UI::FontAssetRef japaneseFont;
    Engine::UI::FontAssetRef defaultFont;
    /// The fonts of languages that no named font serves, tried after the
    /// named ones; a language in neither takes defaultFont.
    std::vector<LocaleFont> moreFonts;

    /// The named fonts in the order they are tried.
    static const std::array<NamedFont, 6>& NamedFonts();

    /// The font for the selected locale of the localization its scene binds.
    const Engine::UI::FontAssetRef& FontForSelectedLocale() const;

protected:
    void OnEnabled() override { SetFont(); }

private:
    void SetFont();
};

} // namespace Game::Scripts::Fonts
