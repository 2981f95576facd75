/*
 * Checks how a script and a language lead to a font family, first with the shipped table and then
 * with small tables written in the tests. Find tells whether a script has a row of its own, while
 * FamilyFor falls back on the Latin row, so the tests choose between them by whether a fallback
 * may count. Parsing leaves out what it cannot use, logs a line for it and keeps the rest.
 */
#include "platform/services/ScriptFonts.h"

#include "platform/engine/Log.h"
#include "platform/services/LanguageTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Services::ShippedScriptFonts;

// Every language draws each of its scripts in a family of its own row, not
// in the Latin face that stands in for scripts without one.
TEST(ScriptFontsTest, EveryScriptOfEveryLanguageHasItsRow) {
    // Find returns null for a script without a row. FamilyFor would hide the gap behind the Latin
    // family.
    ASSERT_NE(ShippedScriptFonts().Find("Latn"), nullptr) << "the face of scripts without a row";
    for (const Services::Locale& language : Services::ShippedLocales()) {
        EXPECT_FALSE(language.scripts.empty()) << language.code;
        for (const std::string& script : language.scripts) {
            EXPECT_NE(ShippedScriptFonts().Find(script), nullptr) << language.code << " " << script;
        }
    }
}

TEST(ScriptFontsTest, ChoosesTheFamilyByScriptAndHanCharactersByLanguage) {
    struct Case {
        const char* script;
        const char* language;
        const char* family;
    };
    // Only the Han rows vary with the language here: Kana stays Japanese under "zh-Hans". A region
    // such as "KR" does not get in the way, "ZH_hk" shows that case and underscore do not matter,
    // and "zh-TW" means the traditional forms without naming a script. Han text in English takes
    // the simplified family, and "Zyyy" and "Geor" end at the Latin one.
    const Case cases[] = {
        {"Latn", "en", "Noto Sans"},
        {"Cyrl", "ru", "Noto Sans"},
        {"Arab", "ar", "Noto Sans Arabic"},
        {"Hebr", "", "Noto Sans Hebrew"},
        {"Deva", "hi", "Noto Sans Devanagari"},
        {"Hang", "en", "Noto Sans CJK KR"},
        {"Kana", "zh-Hans", "Noto Sans CJK JP"},
        {"Hani", "ja", "Noto Sans CJK JP"},
        {"Hani", "ko-KR", "Noto Sans CJK KR"},
        {"Hani", "zh-Hans", "Noto Sans CJK SC"},
        {"Hani", "en", "Noto Sans CJK SC"},
        {"Hani", "zh-Hant", "Noto Sans CJK TC"},
        {"Hani", "ZH_hk", "Noto Sans CJK TC"},
        {"Hani", "zh-TW", "Noto Sans CJK TC"},
        {"Zyyy", "ar", "Noto Sans"},
        {"Geor", "", "Noto Sans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShippedScriptFonts().FamilyFor(c.script, c.language), c.family) << c.script << " " << c.language;
    }
}

// A 16th language in a new script: a language row, and a font row for the script.
TEST(ScriptFontsTest, ALanguageInANewScriptIsARowAndAFontRow) {
    // Both parsers read this one text, each taking its own part of it.
    const std::string table = R"({
        "languages": [{"code": "bn", "name": "বাংলা", "direction": "ltr", "scripts": ["Beng"],
            "numbers": {"groupSeparator": ",", "decimalSeparator": ".", "groupSizes": [3, 2]},
            "font": {"family": "Noto Sans Bengali", "file": "NotoSansBengali-Regular.ttf", "face": 0}}],
        "scripts": [{"script": "Latn", "family": "Noto Sans"}, {"script": "Beng", "family": "Noto Sans Bengali"}],
        "symbolFamilies": ["Noto Sans Math", "DejaVu Sans"]})";
    const std::vector<Services::Locale> languages = Services::ParseLocales(table);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].scripts, std::vector<std::string>{"Beng"});
    const Services::ScriptFonts fonts = Services::ParseScriptFonts(table);
    EXPECT_EQ(fonts.FamilyFor("Beng", "bn"), "Noto Sans Bengali");
    EXPECT_EQ(fonts.FamilyFor("Deva", "bn"), "Noto Sans") << "a script without a row";
    EXPECT_EQ(fonts.SymbolFamilies(), (std::vector<std::string>{"Noto Sans Math", "DejaVu Sans"}));
}

TEST(ScriptFontsTest, ARowThatCannotBeUsedIsLeftOutWithALine) {
    Engine::LogCapture log;
    // Five rows fail: a repeated script, a script name of five letters, a row without a family, a
    // language entry that names no language, and a bare string. The symbol families, a string in
    // place of a list, make the sixth error. The faulty language entry takes its whole row with
    // it.
    const Services::ScriptFonts fonts = Services::ParseScriptFonts(R"({"scripts": [
        {"script": "Latn", "family": "Noto Sans"},
        {"script": "Latn", "family": "Twice"},
        {"script": "Latin", "family": "Noto Sans"},
        {"script": "Arab"},
        {"script": "Hani", "family": "Noto Sans CJK SC", "byLanguage": [{"family": "Noto Sans CJK JP"}]},
        "Thai"], "symbolFamilies": "Noto Sans Math"})",
                                                                   "a test's table");
    ASSERT_EQ(fonts.Rows().size(), 1u);
    // Of two rows for one script the first is kept, not "Twice".
    EXPECT_EQ(fonts.Rows()[0].family, "Noto Sans");
    EXPECT_TRUE(fonts.SymbolFamilies().empty());
    ASSERT_EQ(log.Errors().size(), 6u);
    EXPECT_NE(log.Errors()[0].find("a test's table: script row 1 left out: \"Latn\" has a row already"),
              std::string::npos)
        << log.Errors()[0];

    // Emptied so that the next count starts from zero.
    log.Clear();
    EXPECT_TRUE(Services::ParseScriptFonts("[]").Rows().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    // Even the Latin fallback needs a row, so a table without rows answers with an empty string.
    EXPECT_EQ(Services::ScriptFonts().FamilyFor("Latn", "en"), "") << "no table, no family";
}

} // namespace
