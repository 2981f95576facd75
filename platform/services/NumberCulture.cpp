/*
 * Writes numbers as text in the style of a culture, which the lookups take from the selected
 * locale. Integers are grouped digit by digit, and their decimals are only zeros; floats go
 * through the C library and then get the culture's decimal separator.
 */
#include "platform/services/NumberCulture.h"

#include "platform/services/Localization.h"
#include "platform/services/ScreenServices.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Services {
namespace {

// With a first group of 3 and later ones of 2, "1234567" becomes "12,34,567". A size of zero or
// less counts as 3.
std::string Grouped(const std::string& digits, const NumberCulture& culture) {
    std::string out;
    int inGroup = 0;
    int groupSize = culture.firstGroup > 0 ? culture.firstGroup : 3;
    // Right to left, then reversed by building from the front.
    for (std::size_t i = digits.size(); i-- > 0;) {
        // The separator waits until another digit follows, so "123" gets none in front.
        if (inGroup == groupSize) {
            out.insert(0, culture.groupSeparator);
            inGroup = 0;
            groupSize = culture.laterGroups > 0 ? culture.laterGroups : 3;
        }
        out.insert(out.begin(), digits[i]);
        ++inGroup;
    }
    return out;
}

} // namespace

const NumberCulture& NumberCulture::Current(const Localization* localization) {
    if (const Locale* selected = localization ? localization->SelectedLocale() : nullptr) {
        return selected->numbers;
    }
    // Static, because the caller gets a reference that must outlive this call.
    static const NumberCulture english;
    return english;
}

const NumberCulture& NumberCulture::OfScreen(const Engine::Component& screen) {
    return Current(ScreenService<Localization>(screen).Get());
}

std::string FormatNumber(std::int64_t value, std::string_view format, const NumberCulture& culture) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string sign = value < 0 ? "-" : "";
    if (format.empty() || (format[0] != 'N' && format[0] != 'n')) {
        return sign + digits;
    }
    int decimals = 0;
    if (format.size() > 1) {
        const std::string count(format.substr(1));
        char* end = nullptr;
        const long parsed = std::strtol(count.c_str(), &end, 10);
        // All that follows the letter must be a number from 0 to 99: "N2" gives 2, while "N2x" and
        // "N100" keep 0.
        if (end && *end == '\0' && parsed >= 0 && parsed <= 99) {
            decimals = static_cast<int>(parsed);
        }
    }
    // The sign joins after the grouping, so that it is not counted as a digit.
    std::string text = sign + Grouped(digits, culture);
    if (decimals > 0) {
        text += culture.decimalSeparator;
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

std::string FormatFloat(float value, const NumberCulture& culture) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    if (value == 0.0f) {
        return "0";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text(buffer);
    // The exponent form has its point replaced too: with a comma, "1.5E+10" becomes "1,5E+10".
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, culture.decimalSeparator);
    }
    return text;
}

} // namespace Services
