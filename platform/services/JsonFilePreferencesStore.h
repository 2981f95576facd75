#pragma once

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PersistingPreferencesStore.h"
#include "platform/services/PreferencesWriter.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace Services {

/// The preferences of one user, kept in one JSON file (PreferencesFile) and
/// written through on every change, so nothing waits for a Save that may
/// never come.
///
/// Durability: every write replaces the file atomically (WriteFileAtomically)
/// and then writes the same contents, just as atomically, to a backup beside
/// it ("<file>.bak"). A crash or power loss at any moment therefore leaves
/// the file with either the old or the new contents. Should the file still
/// be found damaged (cut short, garbage, unreadable, not a regular file,
/// too large), it is never fatal: it is renamed aside
/// ("<file>.damaged-<UTC time>") for inspection, the store starts from the
/// backup when that is good (and writes the file back from it), else empty,
/// and exactly one error line says which. Temporary files left by a crash
/// are removed when the store opens.
///
/// Nothing the file holds is lost in silence: values of no known kind, and
/// a value read as a kind it is not (a string where a float is kept), are
/// kept in a copy of the file set aside the same way, with one error line.
///
/// Every change is written through before its setter returns, but for
/// SetStringSoon, which a thread of the store's writes a moment later (the
/// newest of several at once), and changes in a group, written together as
/// the group ends.
///
/// Main thread only. A failed write keeps the value in memory, is said once
/// until a write succeeds again, and is tried again with the next change,
/// Save, and when the store closes.
class JsonFilePreferencesStore final : public PersistingPreferencesStore {
public:
    enum class Access {
        /// The store owns the file: it writes, sets damaged copies aside and
        /// clears what a crash left.
        ReadWrite,
        /// The file is another process's: it is read, never touched, and
        /// changes last as long as the store.
        ReadOnly,
    };

    /// Opens the store kept in `file`, making its folder (0700) when missing.
    /// It writes to `file` and its backup, or (tests) to `disk` when given.
    explicit JsonFilePreferencesStore(std::filesystem::path file, Access access = Access::ReadWrite,
                                      PreferencesWriter::Disk disk = {});
    ~JsonFilePreferencesStore() override;
    JsonFilePreferencesStore(const JsonFilePreferencesStore&) = delete;
    JsonFilePreferencesStore& operator=(const JsonFilePreferencesStore&) = delete;

    std::int32_t GetInt(const std::string& key) const override { return Get<std::int32_t>(key, "an integer"); }
    float GetFloat(const std::string& key) const override { return Get<float>(key, "a float"); }
    std::string GetString(const std::string& key) const override { return Get<std::string>(key, "a string"); }

    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    /// Writes what waits for the writer's thread, and retries a write that failed.
    void Save() override;
    void BeginGroup() override;
    void EndGroup() override;
    bool Saves() const override { return access_ == Access::ReadWrite; }

    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& BackupFile() const { return backup_; }

private:
    template <class Kind>
    Kind Get(const std::string& key, const char* kindName) const {
        const PreferenceRead<Kind> read = values_.Read<Kind>(key);
        if (read.otherKind) {
            ReportOtherKind(key, kindName);
        }
        return read.value;
    }

    void Change(const Edit& edit, Persisting persisting) override;
    void Open();
    void RemoveLeftoverTemporaryFiles() const;
    /// Writes the change through (or has the writer's thread write it
    /// soon), or leaves it to the group's end.
    void Changed(Persisting persisting);
    void Persist();
    /// Changes the values as `change` does, guarded against the writer.
    template <class Change>
    void Update(Change change) {
        const std::lock_guard lock(valuesMutex_);
        change(values_);
    }
    void ReportOtherKind(const std::string& key, const char* kindName) const;

    std::filesystem::path file_;
    std::filesystem::path backup_;
    Access access_;
    /// Guards values_ and groups_ against the changes of the store's thread
    /// while the writer's thread reads them.
    mutable std::mutex valuesMutex_;
    MemoryPreferencesStore values_;
    int groups_ = 0;
    PreferencesWriter writer_;
    bool changedInGroup_ = false;
    mutable std::set<std::string> reportedKeys_;
};

} // namespace Services
