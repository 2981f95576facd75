#pragma once

#include "platform/engine/Future.h"
#include "platform/services/StringTable.h"

namespace Engine {
class Component;
}

namespace Services {

/// An authored reference to the game's localized string table (the texts of
/// every language). It resolves through the localization that the scene of
/// its user binds to the table of the selected locale.
class LocalizedStringTable {
public:
    /// The table of the current language, loaded if needed; fails (with an
    /// error line) when the scene of `user` has no localization.
    Engine::Future<StringTableRef> GetTable(const Engine::Component& user) const;
};

} // namespace Services
