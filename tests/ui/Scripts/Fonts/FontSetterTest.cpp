/*
 * Checks which font a font setter gives its labels for the selected interface language, and at
 * which moment. The fixture creates the setter from a template, and the labels have their fonts as
 * soon as the instantiation returns, so each test puts its localization in place before it calls
 * MakeSetter. The tests cover the table of named fonts, the additional fonts, locale codes that
 * carry a region, and a language change while the setter is enabled.
 */
#include "ui/Scripts/Fonts/FontSetter.h"

#include "platform/engine/Template.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/ui/Text.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Headless::HeadlessServices;
using Engine::Headless::MemoryStringTableSource;
using Engine::UI::FontAsset;
using Engine::UI::FontAssetRef;
using Engine::UI::FontStyle;
using Engine::UI::Text;
using Game::Scripts::Fonts::FontSetter;

// Each call makes a separate asset, so comparing addresses tells two fonts apart whatever their
// names are.
FontAssetRef Font(const char* name) {
    return std::make_shared<const FontAsset>(FontAsset{name, name, {}, 0});
}

/// Two labels, one of them bold and one inactive, under a font setter.
class FontSetterTest : public Testing::WorldFixture {
protected:
    // Builds the labels and fills the setter inside the recipe, so that its fields are set before
    // it chooses a font. The fonts are read from the fixture at this moment: a test that wants
    // moreFonts has to assign them before the call.
    FontSetter& MakeSetter() {
        const Engine::Template<FontSetter> recipe(
            "labels", [this](Engine::World& w, Engine::Transform*) -> FontSetter& {
                Engine::GameObject& root = w.CreateObject("labels");
                Text& bold = w.CreateObject("bold", &root.GetTransform()).AddComponent<Text>();
                // Starts with another style than Normal, so that the reset of the style can be
                // seen.
                bold.fontStyle = FontStyle::BoldAndItalic;
                Engine::GameObject& hiddenObject = w.CreateObject("hidden", &root.GetTransform());
                Text& hidden = hiddenObject.AddComponent<Text>();
                // Inactive on purpose: the setter has to reach labels that are not shown.
                hiddenObject.SetActive(false);
                auto& setter = root.AddComponent<FontSetter>();
                setter.texts = {bold, hidden};
                setter.japaneseFont = japanese;
                setter.zhHansFont = chinese;
                setter.hindiFont = hindi;
                setter.arFont = arabic;
                setter.krFont = korean;
                setter.thFont = thai;
                setter.defaultFont = latin;
                setter.moreFonts = moreFonts;
                return setter;
            });
        return world.Instantiate(recipe, nullptr);
    }

    // The plain pointers are for comparison only; they own nothing, and a label without a font
    // gives null.
    std::vector<const FontAsset*> FontsOf(const FontSetter& setter) const {
        std::vector<const FontAsset*> fonts;
        for (const auto& text : setter.texts) {
            fonts.push_back(text->font.get());
        }
        return fonts;
    }

    FontAssetRef japanese = Font("ja"), chinese = Font("zh"), hindi = Font("hi"), arabic = Font("ar"),
                 korean = Font("ko"), thai = Font("th"), latin = Font("latin");
    std::vector<FontSetter::LocaleFont> moreFonts;
};

struct LanguageCase {
    const char* systemLanguage;
    const char* font;
};

class FontTableTest : public FontSetterTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FontTableTest, EveryLabelGetsTheFontOfTheInterfaceLanguageInNormalStyle) {
    // The services have to exist before the setter is made, since it asks for the language while
    // it is being created.
    HeadlessServices services(std::make_unique<MemoryStringTableSource>(), {GetParam().systemLanguage});
    const FontSetter& setter = MakeSetter();
    for (const FontAsset* font : FontsOf(setter)) {
        // Ends the test on a missing font, because the next line reads through the pointer.
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->name, GetParam().font) << "inactive labels too";
    }
    for (const auto& text : setter.texts) {
        EXPECT_EQ(text->fontStyle, FontStyle::Normal);
    }
}

// The region plays no part here: "zh-TW" and "zh-CN" both end at the font "zh". A language without
// a font of its own, such as "tr" or "sw-KE", gets the default one.
INSTANTIATE_TEST_SUITE_P(
    Languages, FontTableTest,
    ::testing::Values(LanguageCase{"ja-JP", "ja"}, LanguageCase{"zh-TW", "zh"}, LanguageCase{"zh-CN", "zh"},
                      LanguageCase{"hi-IN", "hi"}, LanguageCase{"ar-SA", "ar"}, LanguageCase{"ko-KR", "ko"},
                      LanguageCase{"th-TH", "th"}, LanguageCase{"en-US", "latin"}, LanguageCase{"fr-FR", "latin"},
                      LanguageCase{"de", "latin"}, LanguageCase{"es", "latin"}, LanguageCase{"pt-BR", "latin"},
                      LanguageCase{"it", "latin"}, LanguageCase{"ru", "latin"}, LanguageCase{"tr", "latin"},
                      LanguageCase{"nl-NL", "latin"}, LanguageCase{"sw-KE", "latin"}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) {
        std::string name = param.param.systemLanguage;
        for (char& c : name) {
            // GoogleTest allows only letters, digits and underscores in these names, so "ja-JP"
            // becomes "ja_JP".
            c = c == '-' ? '_' : c;
        }
        return name;
    });

// Fonts are looked up by the whole locale code. With "ja-JP" registered as a locale of its own,
// that code is selected, it differs from the setter's "ja", and the labels fall back to the
// default font.
TEST_F(FontSetterTest, ALocaleRegisteredApartFromItsLanguageCodeDoesNotMatchIt) {
    MemoryStringTableSource strings;
    const Engine::Headless::FixedSystemLanguages languages({"ja-JP"});
    Services::Localization regional(languages, strings,
                                    {{"en", "English"}, {"ja", "日本語"}, {"ja-JP", "日本語 (日本)"}});
    const Services::ProvidedService<Services::Localization> provided(regional);
    // Makes sure the regional locale was really chosen; with plain "ja" the test would check
    // something else.
    ASSERT_EQ(regional.SelectedLocale()->code, "ja-JP");
    EXPECT_EQ(FontsOf(MakeSetter()), (std::vector<const FontAsset*>{latin.get(), latin.get()}));
}

TEST_F(FontSetterTest, MoreFontsServeTheLanguagesNoNamedFontServesAfterTheNamedOnes) {
    const FontAssetRef armenian = Font("hy");
    // The second "ja" font must lose to the named Japanese one, while "hy" has no named font and
    // is found only here.
    moreFonts = {{"ja", Font("a second Japanese")}, {"hy", armenian}};
    MemoryStringTableSource strings;
    struct Case {
        const char* systemLanguage;
        const FontAsset* font;
    };
    // Each pass makes its own localization, provides it until the pass ends, and creates a new
    // setter under it. "hy-AM" is served by the registered "hy".
    for (const Case& c : {Case{"hy-AM", armenian.get()}, Case{"ja", japanese.get()}, Case{"en", latin.get()}}) {
        const Engine::Headless::FixedSystemLanguages languages({c.systemLanguage});
        Services::Localization withArmenian(languages, strings,
                                            {{"en", "English"}, {"ja", "日本語"}, {"hy", "Հայերեն"}});
        const Services::ProvidedService<Services::Localization> provided(withArmenian);
        EXPECT_EQ(FontsOf(MakeSetter()), (std::vector<const FontAsset*>{c.font, c.font})) << c.systemLanguage;
    }
}

TEST_F(FontSetterTest, AChangeOfLanguageShowsAtTheNextEnabling) {
    HeadlessServices services(std::make_unique<MemoryStringTableSource>(), {"en"});
    FontSetter& setter = MakeSetter();
    services.Localization().SetSelectedLocale(*services.Localization().GetLocale("ar"));
    // The change alone leaves the labels as they are: the setter chooses a font when it is enabled
    // and does not follow the language in between.
    EXPECT_EQ(setter.texts[0]->font, latin);
    setter.GetGameObject().SetActive(false);
    setter.GetGameObject().SetActive(true);
    EXPECT_EQ(setter.texts[0]->font, arabic);
}

} // namespace
