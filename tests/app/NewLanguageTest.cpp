/*
 * Brings up the authored game in a language added as one row of the languages table plus one
 * string table, and follows it from selection to drawing. The fixture swaps in its own
 * localization over a table held in memory, loads the scene and steps past the splash to the level
 * choice. The test then checks the title, the grouping of a large coin balance, the typeface and
 * its glyphs, and the canvas's direction. The parameters cover both directions and two group
 * separators.
 */
#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/headless/FixedSystemLanguages.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/UiLayer.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/services/LanguageTable.h"
#include "platform/services/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/app/support/Splash.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"
#include "ui/CurrencyDisplay.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace Game;

constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

/// A language the game does not have, added as a newcomer adds one: a row
/// of the languages table and a string table, and nothing else.
struct NewLanguage {
    // A tag with a region, as a system reports it; the row's code has none, so selection has to
    // match "he-IL" to "he".
    const char* systemLanguage;
    const char* row;
    const char* title; // of the level choice, in its string table
    const char* count; // 1234567 coins on the balance counter
    // Must repeat the font family given in the row, just as rightToLeft must agree with the row's
    // direction; the test compares the game against these copies.
    const char* family;
    bool rightToLeft;
};

// Names a failing parameter by its language tag, where googletest would otherwise print the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const NewLanguage& language) {
    return out << language.systemLanguage;
}

/// The shipped languages file with one more row.
std::vector<Services::Locale> TableWith(const char* row) {
    const Services::Result<std::string> file = Services::ReadWholeFile(std::string(kAssets) + "/languages.json");
    nlohmann::json table = nlohmann::json::parse(file.value_or(std::string()));
    // The row is appended to the shipped ones, and the whole is turned back into text for
    // ParseLocales, so the new language is read by the same parser as the others.
    table["languages"].push_back(nlohmann::json::parse(row));
    return Services::ParseLocales(table.dump());
}

std::string CodeOf(const char* row) {
    return nlohmann::json::parse(row)["code"].get<std::string>();
}

/// The authored game with a sixteenth language in its table, asked for by
/// the system, up to the level choice.
class NewLanguageTest : public Testing::WorldFixture, public ::testing::WithParamInterface<NewLanguage> {
protected:
    NewLanguageTest() {
        // Its table as translators begin one: the English one, with the
        // level choice's title translated.
        strings.tables["en"] =
            Services::FileStringTableSource::ReadFile(std::string(kAssets) + "/strings/en.json").entries;
        // Starting from a copy of the English table gives the new language an entry for each
        // English key. The title is then the one text that shows which table is in use.
        strings.tables[code] = strings.tables["en"];
        strings.tables[code]["level_choice_title"] = GetParam().title;
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        Testing::StepPastTheSplash(runner);
        Step();
        choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    }

    const Engine::UI::Text& Label(const char* name) const {
        // Passing true takes in inactive objects as well. The first text whose object has the name
        // wins.
        for (const auto* text : choice->GetGameObject().GetComponentsInChildren<Engine::UI::Text>(true)) {
            if (text->GetGameObject().Name() == name) {
                return *text;
            }
        }
        // A reference cannot stand for "not found", so a missing label throws, which googletest
        // reports as a failure of this test.
        throw std::runtime_error(std::string("no label ") + name);
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices device{std::string(kAssets) + "/strings"}; // all but the localization
    const std::string code = CodeOf(GetParam().row);
    Engine::Headless::MemoryStringTableSource strings;
    Engine::Headless::FixedSystemLanguages system{{GetParam().systemLanguage}};
    // Keeps its place below `system` and `strings`, which it is built from, and above `provided`,
    // which hands it out. Members are built in the order they are declared and destroyed in
    // reverse.
    Services::Localization localization{system, strings, TableWith(GetParam().row)};
    Services::ProvidedService<Services::Localization> provided{localization};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    UI::Menu::LevelChoose::LevelChooseMenu* choice = nullptr;
};

TEST_P(NewLanguageTest, IsSelectedFormatsItsNumbersAndIsDrawnWithItsFontAndDirection) {
    // One more than the shipped count shows that the new row was neither rejected nor put in place
    // of another.
    ASSERT_EQ(localization.AvailableLocales().size(), Services::ShippedLocales().size() + 1);
    ASSERT_EQ(localization.SelectedLocale()->code, code);
    ASSERT_TRUE(choice->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Label("Title").text, GetParam().title);

    auto& coins = *(*Mechanics::Economics::CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin];
    // A float holds whole numbers exactly up to 16,777,216, so no digit is lost here. Groups of
    // three split it as 1, 234 and 567, which takes two separators.
    coins.AddValue(1234567.0f);
    // The counter is read after three seconds of play, when it has had time to show the new
    // balance.
    runner.StepSeconds(3.0, kFrame);
    EXPECT_EQ(choice->GetGameObject().GetComponentInChildren<UI::CurrencyDisplay>(true)->currencyAmountText->text,
              GetParam().count);

    const Engine::UI::Text& title = Label("Title");
    // Stops the test if there is no font, since the next line and the style below dereference it.
    ASSERT_TRUE(title.font);
    EXPECT_EQ(title.font->family, GetParam().family);
    // Has to come before SDL starts, so that it comes up without a real display.
    Testing::UseOffscreenSdl();
    const auto sdl = Engine::Sdl::SdlContext::Start();
    ASSERT_TRUE(sdl);
    Engine::Sdl::FontLibrary fonts{kAssets};
    Engine::Sdl::TextRenderer renderer{nullptr, fonts};
    Engine::Sdl::TextStyle style;
    // The style is made from the font the label itself carries, so the glyph check covers the
    // choice the game made and not one made up by the test.
    style.font = Engine::Sdl::UiLayer::ToFontChoice(title.font.get());
    style.language = code;
    style.size = 48;
    // Opening the family by name is checked apart from the glyphs, whose presence alone does not
    // say which typeface supplied them.
    EXPECT_NE(fonts.OpenInstalled(GetParam().family, style.size, false, false), nullptr) << "the row's own typeface";
    EXPECT_TRUE(renderer.MissingGlyphs(title.text, style).empty());
    // front() is evaluated only when the check fails, and then the list has an entry, so the
    // message does not read from an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    EXPECT_EQ(choice->GetGameObject().GetComponent<Engine::UI::Canvas>()->rightToLeft, GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Languages, NewLanguageTest,
                         ::testing::Values(NewLanguage{"he-IL",
                                                       R"({"code": "he", "name": "עברית", "direction": "rtl",
                        "numbers": {"groupSeparator": ",", "decimalSeparator": ".", "groupSizes": [3]},
                        "font": {"family": "Noto Sans Hebrew", "file": "NotoSansHebrew-Regular.ttf", "face": 0}})",
                                                       "בחרו שלב", "1,234,567", "Noto Sans Hebrew", true},
                                           NewLanguage{"hy-AM",
                                                       R"({"code": "hy", "name": "Հայերեն", "direction": "ltr",
                        "numbers": {"groupSeparator": "\u00a0", "decimalSeparator": ",", "groupSizes": [3]},
                        "font": {"family": "Noto Sans Armenian", "file": "NotoSansArmenian-Regular.ttf", "face": 0}})",
                                                       "Ընտրեք մակարդակ", "1\u00A0234\u00A0567", "Noto Sans Armenian",
                                                       false}),
                         [](const ::testing::TestParamInfo<NewLanguage>& param) { return CodeOf(param.param.row); });

} // namespace
