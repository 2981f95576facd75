/*
 * Parses language tables with ParseLocales and checks the rows that come back together with the
 * error lines it logs. Columns flattens rows to text, so that whole lists can be compared at once
 * and a mismatch shows its values. Unusable rows are made by editing the text of one good row and
 * are then set between two good ones. A LogCapture has to exist before the parse whose lines it
 * counts, so the loops make a new one on each pass.
 */
#include "platform/services/LanguageTable.h"

#include "platform/engine/Log.h"
#include "platform/services/AtomicFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Services::Locale;
using Services::ParseLocales;

// Every column of every row, one line a row.
std::vector<std::string> Columns(const std::vector<Locale>& locales) {
    std::vector<std::string> rows;
    for (const Locale& l : locales) {
        rows.push_back(l.code + " | " + l.name + " | " +
                       (l.direction == Services::TextDirection::RightToLeft ? "rtl" : "ltr") + " | " +
                       l.numbers.groupSeparator + " " + l.numbers.decimalSeparator + " " +
                       std::to_string(l.numbers.firstGroup) + " " + std::to_string(l.numbers.laterGroups) + " | " +
                       l.font.family + " " + l.font.file + " " + std::to_string(l.font.faceIndex));
    }
    return rows;
}

std::string Table(const std::string& rows) {
    return "{\"languages\": [" + rows + "]}";
}

// The cases below find their pieces in this text verbatim, spaces and commas included, so a change
// of layout here breaks them.
const std::string kGoodRow = R"({"code": "hy", "name": "Հայերեն", "direction": "ltr",
    "numbers": {"groupSeparator": "\u00a0", "decimalSeparator": ",", "groupSizes": [3]},
    "font": {"family": "Noto Sans Armenian", "file": "NotoSansArmenian-Regular.ttf", "face": 0}})";

TEST(LanguageTableTest, TheGameHasTheLanguagesFileAsItStandsWithEveryRowWhole) {
    const Services::Result<std::string> file =
        Services::ReadWholeFile(std::filesystem::path(POUNCE_SOURCE_ASSETS) / "languages.json");
    // The file is dereferenced next, so a failed read has to end the test here.
    ASSERT_TRUE(file) << file.error().message;
    Engine::LogCapture log;
    const std::vector<Locale> rows = ParseLocales(*file);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "no row of the file is left out";
    EXPECT_EQ(Columns(Services::ShippedLocales()), Columns(rows)) << "the build put the file in as it is";
    // The comparison above would also hold if both lists were wrong in the same way; this pins one
    // row to literal text.
    EXPECT_EQ(Columns(rows).front(), "en | English | ltr | , . 3 3 | Noto Sans NotoSans-Regular.ttf 0");
}

TEST(LanguageTableTest, ARowThatCannotBeUsedIsLeftOutWithALineNamingIt) {
    struct Case {
        const char* what;
        std::string row;
        const char* named; // in the error line
    };
    // Replaces the first place where the piece stands. A piece that is not in the row makes find
    // return npos, and replace then throws std::out_of_range, so a stale case fails instead of
    // passing unedited.
    const auto with = [](const std::string& from, const std::string& to) {
        std::string row = kGoodRow;
        row.replace(row.find(from), from.size(), to);
        return row;
    };
    // A Locale has room for two group sizes, so an empty list and one of three are both refused.
    // "groupSizes" in the line means the list is at fault, "group size" means a number inside it.
    const Case cases[] = {
        {"not an object", "42", "it is not an object"},
        {"no code", with(R"("code": "hy", )", ""), "\"code\""},
        {"an empty name", with(R"("Հայերեն")", R"("")"), "\"name\""},
        {"a direction of neither kind", with(R"("ltr")", R"("up")"), "\"direction\" must be"},
        {"no numbers", with(R"("numbers")", R"("digits")"), "\"numbers\""},
        {"no group sizes", with("[3]", "[]"), "\"groupSizes\""},
        {"three group sizes", with("[3]", "[3, 2, 2]"), "\"groupSizes\""},
        {"a group of none", with("[3]", "[0]"), "group size"},
        {"a group size that is no whole number", with("[3]", "[2.5]"), "group size"},
        {"a font without a file", with(R"("file": "NotoSansArmenian-Regular.ttf", )", ""), "\"file\""},
        {"a face below zero", with(R"("face": 0)", R"("face": -1)"), "\"face\""},
        {"a language twice", with(R"("hy")", R"("en")"), "\"en\" has a row already"},
    };
    const std::string english = R"({"code": "en", "name": "English", "direction": "ltr",
        "numbers": {"groupSeparator": ",", "decimalSeparator": ".", "groupSizes": [3]},
        "font": {"family": "Noto Sans", "file": "NotoSans-Regular.ttf", "face": 0}})";
    for (const Case& c : cases) {
        Engine::LogCapture log;
        // Rows count from zero, so the one in the middle is row 1. The good row after it shows
        // that parsing goes on past the bad one, and the English row before it is what the
        // repeated "en" collides with.
        const std::vector<Locale> rows = ParseLocales(Table(english + ", " + c.row + ", " + kGoodRow), "test.json");
        ASSERT_EQ(rows.size(), 2u) << c.what << ": the rows around it stay";
        ASSERT_EQ(log.Errors().size(), 1u) << c.what;
        EXPECT_NE(log.Errors()[0].find("test.json: row 1"), std::string::npos) << c.what << ": " << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.named), std::string::npos) << c.what << ": " << log.Errors()[0];
    }
}

TEST(LanguageTableTest, ADocumentThatIsNoTableGivesNoRowsAndOneLine) {
    // In turn: empty text, text that is not JSON, an array at the top, "languages" that is no
    // array, and no "languages" at all.
    for (const char* text : {"", "not json", "[]", R"({"languages": 3})", R"({"rows": []})"}) {
        Engine::LogCapture log;
        EXPECT_TRUE(ParseLocales(text, "test.json").empty()) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        // rfind from position 0 matches only at the start of the line. A blank follows the name
        // here, where a row's error has a colon.
        EXPECT_EQ(log.Errors()[0].rfind("test.json ", 0), 0u) << log.Errors()[0];
    }
}

} // namespace
