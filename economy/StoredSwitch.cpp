/*
 * Turns a boolean into its JSON text and back, leaving the fallback value to the caller.
 */
#include "economy/StoredSwitch.h"

#include "economy/DataStorage.h"

#include <nlohmann/json.hpp>

namespace Game::Mechanics {

bool StoredSwitch::Read(const std::string& key, bool absent) {
    if (!DataStorage::HasKey(key)) {
        return absent;
    }
    // Damaged text parses to a discarded value without throwing, and so gives `absent` just as the
    // number 1 does.
    const nlohmann::json stored = nlohmann::json::parse(DataStorage::GetString(key), nullptr, false);
    return stored.is_boolean() ? stored.get<bool>() : absent;
}

void StoredSwitch::Save(const std::string& key, bool on) {
    DataStorage::SetString(key, nlohmann::json(on).dump());
}

} // namespace Game::Mechanics
