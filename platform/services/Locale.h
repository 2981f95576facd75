#pragma once

#include "platform/services/NumberCulture.h"

#include <string>
#include <vector>

namespace Services {

enum class TextDirection { LeftToRight, RightToLeft };

/// The typeface a language's labels are set in: found by `family` through
/// the system's font lookup, else `file` (`faceIndex`: its face in a
/// collection file).
struct LocaleFont {
    std::string family;
    std::string file;
    int faceIndex = 0;
};

/// One interface language the game offers, known by its code ("en",
/// "zh-Hant", ...): a row of the languages table (LanguageTable.h), with
/// all the game needs to know of the language besides its texts. Locales
/// are compared by identity: the localization service hands out pointers
/// into its own list.
struct Locale {
    std::string code;
    /// The language's own name for itself ("Français").
    std::string name;
    TextDirection direction = TextDirection::LeftToRight;
    NumberCulture numbers{};
    LocaleFont font{};
    /// The writing systems its texts are in, as ISO 15924 tags ("Latn";
    /// Japanese: "Hani", "Hira", "Kana"): each has its row in the languages
    /// table's "scripts", the family it is drawn in.
    std::vector<std::string> scripts{};
};

} // namespace Services
