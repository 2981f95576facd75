/*
 * Turns the JSON text of a languages table into Locale values. ParseLocales hands each row to Row,
 * whose helpers check a field or a group of fields and throw on a bad one. The catch around each
 * row turns that into an error line, so a bad row costs only itself. ShippedLocales does this once
 * for the built-in text and keeps the result.
 */
#include "platform/services/LanguageTable.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Services {
namespace {

// The text of assets/languages.json, as the build found it.
constexpr std::string_view kShippedTable =
#include "ShippedLanguages.inc"
    ;

constexpr int kLargestGroup = 9;

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    // The end() test must come first: an absent key leaves nothing to dereference.
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a text that is not empty");
    }
    return found->get<std::string>();
}

// The result refers into the object passed in, so it must not outlive that document.
const nlohmann::json& Object(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be an object");
    }
    return *found;
}

int GroupSize(const nlohmann::json& size) {
    // The type test comes before get, which would throw a less helpful library error on a string;
    // 3.0 is refused too, as JSON for a float.
    if (!size.is_number_integer() || size.get<long long>() < 1 || size.get<long long>() > kLargestGroup) {
        throw std::runtime_error("a group size must be a whole number from 1 to " + std::to_string(kLargestGroup));
    }
    return size.get<int>();
}

TextDirection Direction(const nlohmann::json& row) {
    const std::string direction = Text(row, "direction");
    if (direction != "ltr" && direction != "rtl") {
        throw std::runtime_error("\"direction\" must be \"ltr\" or \"rtl\", not \"" + direction + "\"");
    }
    return direction == "rtl" ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

NumberCulture Numbers(const nlohmann::json& row) {
    const nlohmann::json& numbers = Object(row, "numbers");
    NumberCulture culture;
    culture.groupSeparator = Text(numbers, "groupSeparator");
    culture.decimalSeparator = Text(numbers, "decimalSeparator");
    const auto sizes = numbers.find("groupSizes");
    if (sizes == numbers.end() || !sizes->is_array() || sizes->empty() || sizes->size() > 2) {
        throw std::runtime_error("\"groupSizes\" must list one or two sizes (the first group, then every further one)");
    }
    // With one size, front and back are the same element: [3] gives 3 and 3, while [3, 2] gives 3
    // and then 2, as in 12,34,567.
    culture.firstGroup = GroupSize(sizes->front());
    culture.laterGroups = GroupSize(sizes->back());
    return culture;
}

LocaleFont Font(const nlohmann::json& row) {
    const nlohmann::json& font = Object(row, "font");
    LocaleFont face{Text(font, "family"), Text(font, "file"), 0};
    const auto index = font.find("face");
    if (index == font.end() || !index->is_number_integer() || index->get<long long>() < 0 ||
        index->get<long long>() > 255) {
        throw std::runtime_error("the font's \"face\" must be a whole number from 0 to 255");
    }
    face.faceIndex = index->get<int>();
    return face;
}

// Unlike the other fields this one may be missing; an empty list also passes, since all_of holds
// for it.
std::vector<std::string> Scripts(const nlohmann::json& row) {
    const auto scripts = row.find("scripts");
    if (scripts == row.end()) {
        return {};
    }
    if (!scripts->is_array() || !std::all_of(scripts->begin(), scripts->end(), [](const nlohmann::json& tag) {
            return tag.is_string() && tag.get_ref<const std::string&>().size() == 4;
        })) {
        throw std::runtime_error("\"scripts\" must list four-letter ISO 15924 tags");
    }
    return scripts->get<std::vector<std::string>>();
}

Locale Row(const nlohmann::json& row, const std::vector<Locale>& before) {
    if (!row.is_object()) {
        throw std::runtime_error("it is not an object");
    }
    // Braces evaluate left to right, so a row with several faults is reported for the first in
    // this order.
    Locale locale{Text(row, "code"), Text(row, "name"), Direction(row), Numbers(row), Font(row), Scripts(row)};
    // Only accepted rows are in the list: the first good row of a code wins, and a refused one
    // does not block a later one.
    for (const Locale& earlier : before) {
        if (earlier.code == locale.code) {
            throw std::runtime_error("\"" + locale.code + "\" has a row already");
        }
    }
    return locale;
}

} // namespace

std::vector<Locale> ParseLocales(std::string_view json, std::string_view source) {
    const std::string where(source);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const std::exception& error) {
        Engine::Log::Error(where + " could not be read: " + error.what());
        return {};
    }
    // A document that is not an object gives end() as well, so the next test covers that, a
    // missing key and a wrong type.
    const auto rows = document.is_object() ? document.find("languages") : document.end();
    if (rows == document.end() || !rows->is_array()) {
        Engine::Log::Error(where + " has no \"languages\" list");
        return {};
    }
    std::vector<Locale> locales;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        try {
            locales.push_back(Row((*rows)[i], locales));
        } catch (const std::exception& error) {
            const nlohmann::json& row = (*rows)[i];
            const auto code = row.is_object() ? row.find("code") : row.end();
            // The row may have failed because of its code, so the code is named only if it is a
            // string; dump keeps the quotes, as in: row 2 ("fr") left out.
            const std::string named = code != row.end() && code->is_string() ? " (" + code->dump() + ")" : "";
            Engine::Log::Error(where + ": row " + std::to_string(i) + named + " left out: " + error.what());
        }
    }
    return locales;
}

const std::vector<Locale>& ShippedLocales() {
    // Parsed on the first call only, so its error lines appear once and the reference stays valid
    // afterwards.
    static const std::vector<Locale> shipped = ParseLocales(kShippedTable, "assets/languages.json");
    return shipped;
}

} // namespace Services
