/*
 * Defines reading and writing for bool and float settings; a further Value type needs its own
 * pair.
 */
#include "economy/StoredSetting.h"

#include "economy/DataStorage.h"

#include <nlohmann/json.hpp>

namespace Game::Mechanics {

template <>
bool StoredSetting<bool>::Read() const {
    if (!DataStorage::HasKey(key)) {
        return byDefault;
    }
    // Parsing without exceptions gives a discarded value for broken text, which is no boolean and
    // so reads as `byDefault`.
    const nlohmann::json stored = nlohmann::json::parse(DataStorage::GetString(key), nullptr, false);
    return stored.is_boolean() ? stored.get<bool>() : byDefault;
}

template <>
void StoredSetting<bool>::Write(bool value) const {
    DataStorage::SetString(key, nlohmann::json(value).dump());
}

template <>
float StoredSetting<float>::Read() const {
    return DataStorage::HasKey(key) ? DataStorage::GetFloat(key) : byDefault;
}

template <>
void StoredSetting<float>::Write(float value) const {
    DataStorage::SetFloat(key, value);
}

} // namespace Game::Mechanics
