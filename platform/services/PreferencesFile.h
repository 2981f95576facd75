#pragma once

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Services {

/// The text of a preferences file: one JSON object, each member a value.
/// Integers are JSON integers, floats JSON numbers with a fraction or an
/// exponent (the shortest text that reads back to the very same float),
/// strings JSON strings; floats that JSON cannot hold (NaN, infinities) are
/// {"float": "nan" | "inf" | "-inf"}.
namespace PreferencesFile {

std::string Encode(const MemoryPreferencesStore::Values& values);

/// What the text of a good file (a JSON object) holds.
struct Decoded {
    MemoryPreferencesStore::Values values;
    /// Keys whose values are of no kind the store keeps (a list, true, a
    /// number no 32-bit integer or float holds exactly).
    std::vector<std::string> skipped;
};

/// Never throws: any text at all is either good or an Error that says what
/// it is instead.
Result<Decoded> Decode(std::string_view text);

} // namespace PreferencesFile
} // namespace Services
