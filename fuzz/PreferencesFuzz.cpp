// The preferences file: any text is good or damaged, never a crash, and a
// good one written back reads back the very same values.
#include "platform/services/PreferencesFile.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <cstring>
#include <variant>

namespace {

bool Same(const Services::PreferenceValue& a, const Services::PreferenceValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // The indexes are equal by now, so b holds a float too and std::get cannot throw.
    if (const auto* number = std::get_if<float>(&a)) {
        const float other = std::get<float>(b);
        // NaN never equals itself, so any NaN matches any other; the rest compare by bytes, so 0.0
        // coming back as -0.0 counts as a change.
        return std::isnan(*number) ? std::isnan(other) : std::memcmp(number, &other, sizeof other) == 0;
    }
    return a == b;
}

} // namespace

POUNCE_FUZZ_TARGET(input) {
    using namespace Services;
    const Result<PreferencesFile::Decoded> read = PreferencesFile::Decode(input);
    if (!read) {
        Fuzz::Require(!read.error().message.empty(), "a file is good or says what is wrong");
        return;
    }
    const PreferencesFile::Decoded& decoded = *read;
    // The first read may have skipped entries; only the values it kept are encoded, so the second
    // must skip none.
    const Result<PreferencesFile::Decoded> readAgain = PreferencesFile::Decode(PreferencesFile::Encode(decoded.values));
    Fuzz::Require(readAgain && readAgain->skipped.empty(), "what the store writes it reads back");
    // Require aborts on a failed read, so this dereference always has a value.
    const PreferencesFile::Decoded& again = *readAgain;
    // Equal sizes, with each key found below, also rule out extra keys.
    Fuzz::Require(again.values.size() == decoded.values.size(), "every value is written");
    for (const auto& [key, value] : decoded.values) {
        const auto it = again.values.find(key);
        Fuzz::Require(it != again.values.end() && Same(it->second, value), "every value comes back the same");
    }
}
