#pragma once

#include <string>

namespace Services {

/// One interface language the game offers, known by its code ("en",
/// "zh-Hant", ...). Locales are compared by identity: the localization
/// service hands out pointers into its own list.
struct Locale {
    std::string code;
    /// The language's own name for itself ("Français").
    std::string name;
};

} // namespace Services
