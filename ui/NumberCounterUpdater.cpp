/*
 * Reads a whole number out of a text field and hands it to the counter, which then counts to it.
 * The parser reports failure as an empty optional, so zero stays an ordinary value.
 */
#include "ui/NumberCounterUpdater.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

std::optional<int> ParseInt32(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast matters: isspace is undefined for negative values, which a plain char can hold.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Turns down empty text, blanks alone and a sign with no digits.
    if (begin == end) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        // One past the largest int may pass here, because "-2147483648" is valid; the check after
        // the loop turns down the same digits without the minus. Stopping at once keeps long input
        // from overflowing 64 bits.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

void NumberCounterUpdater::SetValue() {
    if (!NumberCounter || !InputField) {
        return;
    }
    if (const std::optional<int> value = ParseInt32(InputField->GetText())) {
        NumberCounter->SetValue(*value);
    }
}
