#pragma once

#include "platform/services/PreferencesStore.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Services {

/// A store that keeps its values somewhere and persists them after every
/// change. This is the one list of the PreferencesStore's mutators: each is
/// handed to Change as an edit of the values, so a store says once what it
/// does after a change, and a mutator added to the interface cannot be left
/// unpersisted by one of them.
class PersistingPreferencesStore : public PreferencesStore {
public:
    void SetInt(const std::string& key, std::int32_t value) final {
        Change([&](PreferencesStore& values) { values.SetInt(key, value); }, Persisting::AtOnce);
    }
    void SetFloat(const std::string& key, float value) final {
        Change([&](PreferencesStore& values) { values.SetFloat(key, value); }, Persisting::AtOnce);
    }
    void SetString(const std::string& key, const std::string& value) final {
        Change([&](PreferencesStore& values) { values.SetString(key, value); }, Persisting::AtOnce);
    }
    void SetStringSoon(const std::string& key, const std::string& value) final {
        Change([&](PreferencesStore& values) { values.SetStringSoon(key, value); }, Persisting::Soon);
    }
    /// Deleting a key that is not there changes nothing, and writes nothing.
    void DeleteKey(const std::string& key) final {
        if (HasKey(key)) {
            Change([&](PreferencesStore& values) { values.DeleteKey(key); }, Persisting::AtOnce);
        }
    }
    void DeleteAll() final {
        Change([](PreferencesStore& values) { values.DeleteAll(); }, Persisting::AtOnce);
    }

protected:
    enum class Persisting {
        /// Before the mutator returns (or as the group it is in ends).
        AtOnce,
        /// A moment later, without the caller waiting on the disk.
        Soon,
    };
    using Edit = std::function<void(PreferencesStore& values)>;

    /// Applies `edit` to the values the store keeps, then persists them.
    virtual void Change(const Edit& edit, Persisting persisting) = 0;
};

} // namespace Services
