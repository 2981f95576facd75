#pragma once

#include "platform/services/PreferencesStore.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Services {

/// One stored preference: its kind is the alternative it holds.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// Reading a key as one kind: the value, and whether the key holds a value
/// of another kind that is not the same number (so the default was given).
template <class Kind>
struct PreferenceRead {
    Kind value{};
    bool otherKind = false;
};

/// Preferences kept in memory only: for tests, and the typed values behind
/// the file store.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    using Values = std::map<std::string, PreferenceValue>;

    template <class Kind>
    PreferenceRead<Kind> Read(const std::string& key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return {};
        }
        if (const Kind* value = std::get_if<Kind>(&it->second)) {
            return {*value, false};
        }
        if constexpr (std::is_same_v<Kind, float>) {
            if (const auto* integer = std::get_if<std::int32_t>(&it->second)) {
                const auto asFloat = static_cast<float>(*integer);
                if (static_cast<double>(asFloat) == static_cast<double>(*integer)) {
                    return {asFloat, false};
                }
            }
        } else if constexpr (std::is_same_v<Kind, std::int32_t>) {
            if (const auto* number = std::get_if<float>(&it->second)) {
                if (*number >= -2147483648.0f && *number < 2147483648.0f && std::trunc(*number) == *number) {
                    return {static_cast<std::int32_t>(*number), false};
                }
            }
        }
        return {Kind{}, true};
    }

    /// Whether it stands for a store that keeps what it is given (a test's),
    /// or is all there is, for this run only (Saves: false).
    enum class Lasting { AsAStore, ForThisRunOnly };

    MemoryPreferencesStore() = default;
    explicit MemoryPreferencesStore(Values values) : values_(std::move(values)) {}
    explicit MemoryPreferencesStore(Lasting lasting) : lasting_(lasting) {}

    void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }

    std::int32_t GetInt(const std::string& key) const override { return Read<std::int32_t>(key).value; }
    float GetFloat(const std::string& key) const override { return Read<float>(key).value; }
    std::string GetString(const std::string& key) const override { return Read<std::string>(key).value; }

    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    /// Nothing to write; counted so that tests can see who asked.
    void Save() override { ++saveCount_; }
    bool Saves() const override { return lasting_ == Lasting::AsAStore; }

    const Values& AllValues() const { return values_; }
    void ReplaceAll(Values values) { values_ = std::move(values); }
    int SaveCount() const { return saveCount_; }

private:
    Values values_;
    Lasting lasting_ = Lasting::AsAStore;
    int saveCount_ = 0;
};

} // namespace Services
