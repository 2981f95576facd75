#pragma once

#include "platform/services/Locale.h"

#include <string_view>
#include <vector>

namespace Services {

/// The interface languages the game offers, one row each, in the order of
/// assets/languages.json, which the build puts into the game. Every part of
/// the game that knows something of a language (its name, direction,
/// number culture and font) reads it here or from the localization's
/// locales, which are these rows; adding a language is a row there and its
/// string table (assets/strings/<code>.json).
const std::vector<Locale>& ShippedLocales();

/// The rows of a languages table (the JSON of assets/languages.json). A row
/// that cannot be used is left out with an error line naming `source`, the
/// row and what is wrong; a document that cannot be read gives no rows and
/// one error line.
std::vector<Locale> ParseLocales(std::string_view json, std::string_view source = "the languages table");

} // namespace Services
