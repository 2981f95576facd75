/*
 * Looks a key up in this table's own entries, then in the fallback's, and settles for the key
 * itself. Keys that miss here are remembered in a set, even by const calls, so that repeated
 * lookups do not flood the log.
 */
#include "platform/services/StringTable.h"

#include "platform/engine/Log.h"

namespace Services {

StringTable::StringTable(std::string localeCode, StringEntries entries, std::shared_ptr<const StringTable> fallback)
    : localeCode_(std::move(localeCode)), entries_(std::move(entries)), fallback_(std::move(fallback)) {}

std::optional<std::string> StringTable::Find(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string StringTable::GetLocalizedString(const std::string& key) const {
    if (std::optional<std::string> own = Find(key)) {
        return *own;
    }
    // Find sees only the fallback's own entries, so a fallback of the fallback is not consulted.
    std::optional<std::string> fallback = fallback_ ? fallback_->Find(key) : std::nullopt;
    if (reported_.insert(key).second) {
        Engine::Log::Error("Localization: \"" + key + "\" is missing from the \"" + localeCode_ + "\" string table" +
                           (fallback ? "; showing English" : "; showing the key"));
    }
    return fallback ? *fallback : key;
}

} // namespace Services
