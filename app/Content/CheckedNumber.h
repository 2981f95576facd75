#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game {

/// Numbers of the authored files, checked against their limits before any
/// conversion (a float or an integer cannot hold every JSON number, and
/// converting one that does not fit is undefined). Each throws
/// std::invalid_argument naming `name` and the limit it broke, which the
/// file's reader turns into its error line.
double CheckedNumber(const nlohmann::json& value, const std::string& name, double lowest, double highest);
float CheckedFloat(const nlohmann::json& value, const std::string& name, float lowest, float highest);
/// A whole number within the limits (12 or 12.0, not 12.5).
int CheckedInteger(const nlohmann::json& value, const std::string& name, int lowest, int highest);

/// The number under `key` of `parent`, or `fallback` when it is left out.
float CheckedFloatOr(const nlohmann::json& parent, const char* key, float fallback, float lowest, float highest);

} // namespace Game
