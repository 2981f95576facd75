/*
 * Applies each change to an in-memory store at once and copies all its values whenever a write
 * would reach the disk. Setters and deletions share one helper, which takes the copy only while no
 * group is open; otherwise the end of the outermost group takes it. Reads go to the in-memory
 * store, so they see a group's changes before a copy holds them.
 */
#pragma once

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PreferencesStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

/// Preferences that remember every state the disk could be left in by a
/// crash: one at each write (each change outside a group, each group's end).
class DiskStatesStore final : public Services::PreferencesStore {
public:
    explicit DiskStatesStore(
        Services::MemoryPreferencesStore::Lasting lasting = Services::MemoryPreferencesStore::Lasting::AsAStore)
        : values_(lasting) {}

    void SetInt(const std::string& key, std::int32_t value) override {
        Changed([&] { values_.SetInt(key, value); });
    }
    void SetFloat(const std::string& key, float value) override {
        Changed([&] { values_.SetFloat(key, value); });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Changed([&] { values_.SetString(key, value); });
    }
    // Written without delay, so it adds a state of its own outside a group.
    void SetStringSoon(const std::string& key, const std::string& value) override { SetString(key, value); }
    std::int32_t GetInt(const std::string& key) const override { return values_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return values_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    void DeleteKey(const std::string& key) override {
        Changed([&] { values_.DeleteKey(key); });
    }
    void DeleteAll() override {
        Changed([&] { values_.DeleteAll(); });
    }
    void Save() override {}
    void BeginGroup() override { ++groups_; }
    void EndGroup() override {
        // Groups nest: with two open, the first end takes the count from 2 to 1 and records
        // nothing, the second reaches 0 and adds one state, even if nothing changed.
        if (--groups_ == 0) {
            Written();
        }
    }
    bool Saves() const override { return values_.Saves(); }

    /// What the disk held after each write, oldest first.
    std::vector<Services::MemoryPreferencesStore::Values> states;

private:
    template <class Change>
    void Changed(Change change) {
        change();
        if (groups_ == 0) {
            Written();
        }
    }
    void Written() {
        // While the store reports that it does not save, no state is added.
        if (values_.Saves()) {
            states.push_back(values_.AllValues());
        }
    }

    Services::MemoryPreferencesStore values_;
    int groups_ = 0;
};

} // namespace Testing
