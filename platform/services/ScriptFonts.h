#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Services {

/// The font family a writing system's letters are drawn in, when the text's
/// own face lacks them: a row of the "scripts" table of
/// assets/languages.json. `script` is the ISO 15924 tag HarfBuzz knows it by
/// ("Latn", "Arab", "Hani"); `byLanguage` gives other families for text in
/// some languages (Han characters are drawn as Japanese, Korean, Simplified
/// or Traditional Chinese readers expect).
struct ScriptFont {
    struct ForLanguages {
        /// A language code the text's language starts with ("zh-Hant"
        /// covers "zh-Hant-TW"), letters in either case, "_" as "-".
        std::vector<std::string> languages;
        std::string family;
    };

    std::string script;
    std::string family;
    std::vector<ForLanguages> byLanguage;
};

/// The "scripts" table: one row a script. A script without a row (digits
/// and punctuation, or one no language of the game is written in) is drawn
/// in the Latin row's family, the game's main face. Beside it,
/// "symbolFamilies": the faces tried, in this order, for a character that
/// neither a text's own face nor its script's nor the Latin face has.
class ScriptFonts {
public:
    ScriptFonts() = default;
    ScriptFonts(std::vector<ScriptFont> rows, std::vector<std::string> symbolFamilies)
        : rows_(std::move(rows)), symbolFamilies_(std::move(symbolFamilies)) {}

    /// The family for `script` (its tag) in text of `language`; empty when
    /// the table has neither the script nor "Latn".
    const std::string& FamilyFor(std::string_view script, std::string_view language) const;
    /// The row of `script`, or nullptr.
    const ScriptFont* Find(std::string_view script) const;
    const std::vector<ScriptFont>& Rows() const { return rows_; }
    const std::vector<std::string>& SymbolFamilies() const { return symbolFamilies_; }

private:
    std::vector<ScriptFont> rows_;
    std::vector<std::string> symbolFamilies_;
};

/// The table of the languages file built into the game.
const ScriptFonts& ShippedScriptFonts();

/// The "scripts" rows and "symbolFamilies" of a languages table (the JSON
/// of assets/languages.json). A row that cannot be used is left out with an
/// error line naming `source`, as are symbol families that are not a list
/// of names; a document without the table gives no rows and one error line.
ScriptFonts ParseScriptFonts(std::string_view json, std::string_view source = "the languages table");

} // namespace Services
