#pragma once

#include "platform/services/PreferencesStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace Services {

/// One stored preference: its kind is the alternative it holds.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// Preferences kept in memory only: for tests, and the typed values behind
/// the file store.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    using Values = std::map<std::string, PreferenceValue>;

    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(Values values) : values_(std::move(values)) {}

    void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }

    std::int32_t GetInt(const std::string& key) const override { return Get<std::int32_t>(key); }
    float GetFloat(const std::string& key) const override { return Get<float>(key); }
    std::string GetString(const std::string& key) const override { return Get<std::string>(key); }

    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    /// Nothing to write; counted so that tests can see who asked.
    void Save() override { ++saveCount_; }

    const Values& AllValues() const { return values_; }
    void ReplaceAll(Values values) { values_ = std::move(values); }
    int SaveCount() const { return saveCount_; }

private:
    template <class Kind>
    Kind Get(const std::string& key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return Kind{};
        }
        const Kind* value = std::get_if<Kind>(&it->second);
        return value ? *value : Kind{};
    }

    Values values_;
    int saveCount_ = 0;
};

} // namespace Services
