#pragma once

#include "platform/services/StringTable.h"

#include <functional>
#include <string>

namespace Services {

/// What reading one locale's table gave.
struct StringTableLoad {
    bool found = false;
    StringEntries entries;
    /// Why nothing was found.
    std::string error;
};

/// Where the localization service gets its tables from.
class StringTableSource {
public:
    virtual ~StringTableSource() = default;

    /// Reads the table of `localeCode` and calls `done` with it on the main
    /// thread: later, or before Load returns.
    virtual void Load(const std::string& localeCode, std::function<void(StringTableLoad)> done) = 0;
};

} // namespace Services
