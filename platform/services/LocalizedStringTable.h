#pragma once

#include "platform/engine/Future.h"
#include "platform/services/StringTable.h"

namespace Services {

/// An authored reference to the game's localized string table (the texts of
/// every language). It resolves through the platform's localization
/// service to the table of the selected locale.
class LocalizedStringTable {
public:
    /// The table of the current language, loaded if needed; fails (with an
    /// error line) when the platform has no localization service.
    Engine::Future<StringTableRef> GetTable() const;
};

} // namespace Services
