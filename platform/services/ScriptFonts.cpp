/*
 * Turns the languages table into font rows and answers which family suits a script and language.
 * ParseScriptFonts reads the JSON and hands each row to Row, whose helpers throw on bad data; the
 * parser catches that per row, logs it and carries on. FamilyFor then searches the accepted rows,
 * first by script, then by language. The shipped table takes the same path, once.
 */
#include "platform/services/ScriptFonts.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Services {
namespace {

// The text of assets/languages.json, as the build found it.
constexpr std::string_view kShippedTable =
#include "ShippedLanguages.inc"
    ;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    return lowered;
}

// True when the language starts with one of the listed codes, both sides lowered first: "zh_Hant"
// becomes "zh-hant", which begins "zh-hant-tw". A longer code does not match a shorter language,
// so "zh-Hant" leaves "zh" alone.
bool SpeaksAny(const std::vector<std::string>& languages, std::string_view language) {
    const std::string code = Lowered(language);
    return std::any_of(languages.begin(), languages.end(),
                       [&](const std::string& start) { return code.rfind(Lowered(start), 0) == 0; });
}

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a text that is not empty");
    }
    return found->get<std::string>();
}

std::vector<std::string> Texts(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->empty()) {
        throw std::runtime_error(std::string("\"") + key + "\" must list one text or more");
    }
    std::vector<std::string> texts;
    for (const nlohmann::json& text : *found) {
        if (!text.is_string() || text.get_ref<const std::string&>().empty()) {
            throw std::runtime_error(std::string("\"") + key + "\" must list texts that are not empty");
        }
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

// Builds one row or throws with the reason. A single bad "byLanguage" entry loses the whole row,
// not just that entry.
ScriptFont Row(const nlohmann::json& row, const std::vector<ScriptFont>& before) {
    if (!row.is_object()) {
        throw std::runtime_error("it is not an object");
    }
    ScriptFont font{Text(row, "script"), Text(row, "family"), {}};
    if (font.script.size() != 4) {
        throw std::runtime_error("\"script\" must be a four-letter ISO 15924 tag, not \"" + font.script + "\"");
    }
    // Holds accepted rows only, so the first usable row of a script wins, and one left out earlier
    // does not block a later one.
    for (const ScriptFont& earlier : before) {
        if (earlier.script == font.script) {
            throw std::runtime_error("\"" + font.script + "\" has a row already");
        }
    }
    const auto byLanguage = row.find("byLanguage");
    if (byLanguage != row.end()) {
        if (!byLanguage->is_array()) {
            throw std::runtime_error("\"byLanguage\" must be a list");
        }
        for (const nlohmann::json& entry : *byLanguage) {
            if (!entry.is_object()) {
                throw std::runtime_error("\"byLanguage\" must list objects");
            }
            font.byLanguage.push_back({Texts(entry, "languages"), Text(entry, "family")});
        }
    }
    return font;
}

} // namespace

const ScriptFont* ScriptFonts::Find(std::string_view script) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const ScriptFont& row) { return row.script == script; });
    return found == rows_.end() ? nullptr : &*found;
}

const std::string& ScriptFonts::FamilyFor(std::string_view script, std::string_view language) const {
    // Static because a reference to it is returned; the other returns refer into rows_ and last as
    // long as this table.
    static const std::string kNone;
    const ScriptFont* row = Find(script);
    if (!row) {
        row = Find("Latn");
    }
    if (!row) {
        return kNone;
    }
    // The first match wins, so order in the table counts: "zh" listed before "zh-Hant" would take
    // "zh-Hant-TW" as well.
    for (const ScriptFont::ForLanguages& other : row->byLanguage) {
        if (SpeaksAny(other.languages, language)) {
            return other.family;
        }
    }
    return row->family;
}

ScriptFonts ParseScriptFonts(std::string_view json, std::string_view source) {
    const std::string where(source);
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
    // the error below.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    const auto rows = document.is_object() ? document.find("scripts") : document.end();
    if (rows == document.end() || !rows->is_array()) {
        Engine::Log::Error(where + " has no \"scripts\" list");
        return {};
    }
    std::vector<ScriptFont> fonts;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        try {
            fonts.push_back(Row((*rows)[i], fonts));
        } catch (const std::exception& error) {
            Engine::Log::Error(where + ": script row " + std::to_string(i) + " left out: " + error.what());
        }
    }
    std::vector<std::string> symbols;
    // Absent symbol families are no error. One bad name drops the whole list, while the rows are
    // kept.
    if (document.contains("symbolFamilies")) {
        try {
            symbols = Texts(document, "symbolFamilies");
        } catch (const std::exception& error) {
            Engine::Log::Error(where + ": the symbol families are left out: " + error.what());
        }
    }
    return ScriptFonts(std::move(fonts), std::move(symbols));
}

const ScriptFonts& ShippedScriptFonts() {
    // Parsed on the first call only, so its error lines appear once and the reference stays good
    // until the program exits.
    static const ScriptFonts shipped = ParseScriptFonts(kShippedTable, "assets/languages.json");
    return shipped;
}

} // namespace Services
