/*
 * Checks how the system's language tags lead to a locale, and how that locale's string table is
 * loaded and read. Localization takes the preferred languages and a table source; the tests
 * replace both with in-memory versions whose contents and delivery time they control. English is
 * requested ahead of the selected language because it serves as the fallback for missing keys.
 * Tables arrive through futures, so some tests hold deliveries back to see what callers get
 * before, during and after loading.
 */
#include "platform/services/Localization.h"

#include "platform/engine/Log.h"
#include "platform/headless/FixedSystemLanguages.h"
#include "platform/headless/MemoryStringTableSource.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Headless::FixedSystemLanguages;
using Engine::Headless::MemoryStringTableSource;
using Services::Localization;
using Services::StringTableRef;

struct TagCase {
    const char* tag;
    const char* locale; // nullptr: none
};

// The localization is built from the two members above it, so they must stay declared first:
// members are constructed in order of declaration and destroyed in reverse.
class SystemLanguageTest : public ::testing::TestWithParam<TagCase> {
protected:
    FixedSystemLanguages languages{{}};
    MemoryStringTableSource source;
    Localization localization{languages, source};
};

TEST_P(SystemLanguageTest, MapsToTheAvailableLocaleOfThatLanguage) {
    const Services::Locale* locale = localization.LocaleForSystemLanguage(GetParam().tag);
    if (!GetParam().locale) {
        EXPECT_EQ(locale, nullptr);
        return;
    }
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->code, GetParam().locale);
    // Compares pointers, not contents: both lookups must lead to the same element.
    EXPECT_EQ(locale, localization.GetLocale(GetParam().locale)) << "the very locale of the list";
}

// Separators may be "-" or "_", case does not matter, and endings such as ".UTF-8" or "@euro" are
// ignored. For Chinese, a script in the tag beats the region, so "zh-Hans-HK" stays simplified
// although "zh-HK" is traditional; with neither, "zh" means simplified. A language not on offer,
// or a tag such as "C" that names none, gives nullptr.
INSTANTIATE_TEST_SUITE_P(
    Tags, SystemLanguageTest,
    ::testing::Values(TagCase{"en", "en"}, TagCase{"en-GB", "en"}, TagCase{"pt-BR", "pt"}, TagCase{"fr_FR.UTF-8", "fr"},
                      TagCase{"de_AT@euro", "de"}, TagCase{"zh-TW", "zh-Hant"}, TagCase{"zh-HK", "zh-Hant"},
                      TagCase{"zh_MO", "zh-Hant"}, TagCase{"zh-Hant", "zh-Hant"}, TagCase{"zh-hant-tw", "zh-Hant"},
                      TagCase{"zh-Hans-HK", "zh-Hans"}, TagCase{"zh-CN", "zh-Hans"}, TagCase{"zh", "zh-Hans"},
                      TagCase{"ja-JP", "ja"}, TagCase{"ar-EG", "ar"}, TagCase{"hi-IN", "hi"}, TagCase{"nl-NL", nullptr},
                      TagCase{"C", nullptr}, TagCase{"POSIX", nullptr}, TagCase{"", nullptr}));

TEST(SelectedLocaleTest, IsTheFirstPreferredLanguageOnOfferElseEnglish) {
    MemoryStringTableSource source;
    // The lambda returns the code as a string of its own, since the Localization and the languages
    // it was built from are gone when the call ends.
    const auto selected = [&](std::vector<std::string> preferred) {
        const FixedSystemLanguages languages(std::move(preferred));
        return Localization(languages, source).SelectedLocale()->code;
    };
    // Dutch is not on offer, so the search moves on to "de-AT" and stops there; French is never
    // reached.
    EXPECT_EQ(selected({"nl-NL", "de-AT", "fr-FR"}), "de");
    EXPECT_EQ(selected({"zh-TW"}), "zh-Hant");
    EXPECT_EQ(selected({"nl-NL"}), "en");
    EXPECT_EQ(selected({}), "en") << "a desktop that names no language";

    const FixedSystemLanguages french({"fr"});
    // The third argument replaces the default list. French is preferred but not listed, and
    // English is missing too, so the choice falls to the first entry.
    Localization noEnglish(french, source, {{"de", "Deutsch"}, {"it", "Italiano"}});
    EXPECT_EQ(noEnglish.SelectedLocale()->code, "de") << "without English on offer, the first locale";
    EXPECT_EQ(noEnglish.GetLocale("fr"), nullptr);
}

TEST(SelectedLocaleTest, TheDefaultListOffersTheLanguagesOfTheTable) {
    MemoryStringTableSource source;
    const FixedSystemLanguages languages;
    Localization localization(languages, source);
    std::vector<std::string> codes;
    for (const Services::Locale& locale : localization.AvailableLocales()) {
        codes.push_back(locale.code);
    }
    std::vector<std::string> rows;
    for (const Services::Locale& locale : Services::ShippedLocales()) {
        rows.push_back(locale.code);
    }
    EXPECT_EQ(codes, rows);
    // The upper-case code shows that GetLocale ignores case; a null result would be dereferenced
    // here.
    localization.SetSelectedLocale(*localization.GetLocale("KO"));
    EXPECT_EQ(localization.SelectedLocale()->code, "ko");
}

class StringTablesTest : public ::testing::Test {
protected:
    // French lacks "quit" on purpose, so that key exercises the English fallback. The localization
    // member already exists when this body runs, but no table has been requested yet.
    StringTablesTest() {
        source.tables["en"] = {{"play", "Play"}, {"quit", "Quit"}};
        source.tables["fr"] = {{"play", "Jouer"}};
    }

    // The code must be one on offer, because the result of GetLocale is dereferenced unchecked. If
    // the table is not ready and successful, the test is marked as failed and the caller gets
    // nullptr.
    StringTableRef TableFor(const char* code) {
        Engine::Future<StringTableRef> table = localization.GetTable(*localization.GetLocale(code));
        EXPECT_TRUE(table.IsSucceeded());
        return table.IsSucceeded() ? table.Value() : nullptr;
    }

    Engine::LogCapture log;
    MemoryStringTableSource source;
    FixedSystemLanguages languages{{"fr-CA"}};
    Localization localization{languages, source};
};

TEST_F(StringTablesTest, AMissingKeyShowsTheEnglishTextElseTheKeyAndIsLoggedOnce) {
    const Engine::Future<StringTableRef> selected = localization.GetTable();
    ASSERT_TRUE(selected.IsSucceeded());
    const StringTableRef& french = selected.Value();
    EXPECT_EQ(french->LocaleCode(), "fr");
    EXPECT_EQ(french->GetLocalizedString("play"), "Jouer");
    // Three passes over two missing keys make six lookups but only two log lines, one for each
    // key.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(french->GetLocalizedString("quit"), "Quit");
        EXPECT_EQ(french->GetLocalizedString("level_lizard"), "level_lizard");
    }
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Localization: \"quit\" is missing from the \"fr\" string table; showing English",
                                "Localization: \"level_lizard\" is missing from the \"fr\" string table; showing "
                                "the key"}));
    EXPECT_EQ(TableFor("fr"), french) << "loaded once, handed out again";
    EXPECT_EQ(source.requested, (std::vector<std::string>{"en", "fr"}));
}

TEST_F(StringTablesTest, ALocaleWithoutATableShowsEnglishWithOneErrorLine) {
    // German is a locale on offer, but the source holds no table for it. The caller still gets a
    // usable table, which answers with English text.
    const StringTableRef german = TableFor("de");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->GetLocalizedString("play"), "Play");
    // Asking again must not add a second error line, which the count below proves.
    TableFor("de");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Localization: no string table for \"de\" (no table for de); showing English");

    source.tables.clear();
    MemoryStringTableSource empty;
    // Neither French nor English can be loaded here, so the last resort is the key itself.
    Localization nothing(languages, empty);
    const Engine::Future<StringTableRef> table = nothing.GetTable();
    ASSERT_TRUE(table.IsSucceeded()) << "even with no table at all the game goes on";
    EXPECT_EQ(table.Value()->GetLocalizedString("play"), "play");
}

TEST_F(StringTablesTest, TablesAreHandedOverCompleteWhenTheSourceDeliversThem) {
    source.holdDeliveries = true;
    const Engine::Future<StringTableRef> first = localization.GetTable();
    const Engine::Future<StringTableRef> second = localization.GetTable();
    EXPECT_FALSE(first.IsReady());
    // The French load begins only once English has arrived, and Deliver also hands over a request
    // made while it is running, hence 2 from a single call.
    EXPECT_EQ(source.Deliver(), 2) << "English, then French";
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Value(), second.Value());
    EXPECT_EQ(first.Value()->GetLocalizedString("quit"), "Quit") << "with its English fallback in place";
    EXPECT_EQ(source.requested, (std::vector<std::string>{"en", "fr"})) << "two requests, one load";
}

TEST_F(StringTablesTest, ACompletionAfterTheServiceIsGoneIsDropped) {
    source.holdDeliveries = true;
    // Declared outside the block so that the future outlives the service that issued it.
    Engine::Future<StringTableRef> table;
    {
        Localization shortLived(languages, source);
        table = shortLived.GetTable();
    }
    // The held English delivery still runs after its Localization is destroyed, so its completion
    // must not touch the dead object. The future is then neither fulfilled nor failed; it simply
    // stays unready.
    EXPECT_EQ(source.Deliver(), 1) << "English arrives; nothing asks for French any more";
    EXPECT_FALSE(table.IsReady());
}

} // namespace
