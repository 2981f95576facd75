#pragma once

#include <string>

namespace Game::Mechanics {

/// An on/off setting kept in the preferences store as the JSON text of a
/// boolean, "true" or "false", under its key. Nothing is cached: every read
/// goes to the store.
class StoredSwitch {
public:
    StoredSwitch() = delete;

    /// The stored setting; `absent` when the key is missing or holds
    /// anything but a JSON boolean (a hand-edited value).
    static bool Read(const std::string& key, bool absent);
    static void Save(const std::string& key, bool on);
};

} // namespace Game::Mechanics
