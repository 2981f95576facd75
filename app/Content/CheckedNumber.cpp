/*
 * Narrows a JSON value step by step: the type is tested first, then both inclusive limits while
 * the number is still a double, and only then do the float and integer variants convert it.
 */
#include "app/Content/CheckedNumber.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Game {
namespace {

std::string Text(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

} // namespace

double CheckedNumber(const nlohmann::json& value, const std::string& name, double lowest, double highest) {
    if (!value.is_number()) {
        throw std::invalid_argument(name + " is " + value.type_name() + ", not a number");
    }
    const double number = value.get<double>();
    if (number < lowest) {
        throw std::invalid_argument(name + " is " + Text(number) + ", below the limit " + Text(lowest));
    }
    // Written as a negation so that NaN, which fails both comparisons, is refused here instead of
    // passing.
    if (!(number <= highest)) {
        throw std::invalid_argument(name + " is " + Text(number) + ", above the limit " + Text(highest));
    }
    return number;
}

float CheckedFloat(const nlohmann::json& value, const std::string& name, float lowest, float highest) {
    return static_cast<float>(CheckedNumber(value, name, static_cast<double>(lowest), static_cast<double>(highest)));
}

int CheckedInteger(const nlohmann::json& value, const std::string& name, int lowest, int highest) {
    const double number = CheckedNumber(value, name, lowest, highest);
    if (std::trunc(number) != number) {
        throw std::invalid_argument(name + " is " + Text(number) + ", not a whole number");
    }
    // The cast is defined because the value already lies between two int limits and has no
    // fraction.
    return static_cast<int>(number);
}

float CheckedFloatOr(const nlohmann::json& parent, const char* key, float fallback, float lowest, float highest) {
    const auto it = parent.find(key);
    // A missing key gives the fallback as it is, unchecked; a key that holds null is found and
    // throws.
    return it == parent.end() ? fallback : CheckedFloat(*it, key, lowest, highest);
}

} // namespace Game
