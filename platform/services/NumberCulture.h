#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Component;
}

namespace Services {

class Localization;

/// How the interface language writes numbers: the digit group separator,
/// the decimal separator and the group sizes (the first group from the
/// right, then every further one). Digits are always 0-9: the game shows
/// Western digits in every language. Each language's is a column of the
/// languages table; a default one is English's.
struct NumberCulture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    int firstGroup = 3;
    int laterGroups = 3;

    /// The culture of the selected locale of `localization`; English
    /// without one.
    static const NumberCulture& Current(const Localization* localization);
    /// The culture of the interface language as the scene of `screen`
    /// binds the localization.
    static const NumberCulture& OfScreen(const Engine::Component& screen);
};

/// `value` in a .NET-style number format: "N<k>" writes grouped digits and
/// k decimals (k = 0 when left out), "D" or an empty format plain digits.
/// An unknown format writes plain digits too.
std::string FormatNumber(std::int64_t value, std::string_view format, const NumberCulture& culture);

/// The default text form of a 32-bit float: at most 7 significant digits,
/// without group separators; whole numbers below ten million as plain
/// digits ("1500"), larger ones and tiny ones in exponent form ("1E+07",
/// "1.677722E+07", "1E-05"); fractions with the culture's decimal separator;
/// "NaN", "Infinity", "-Infinity"; negative zero as "0".
std::string FormatFloat(float value, const NumberCulture& culture);

} // namespace Services
