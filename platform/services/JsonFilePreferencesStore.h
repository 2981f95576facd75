#pragma once

#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PreferencesStore.h"

#include <filesystem>
#include <string>

namespace Services {

/// The preferences of one user, kept in one JSON file and written through
/// on every change, so nothing waits for a Save that may never come.
///
/// Durability: every write replaces the file atomically (WriteFileAtomically)
/// and then writes the same contents, just as atomically, to a backup beside
/// it ("<file>.bak"). A crash or power loss at any moment therefore leaves
/// the file with either the old or the new contents. Should the file still
/// be found damaged (cut short, garbage, unreadable), it is never fatal: it
/// is renamed aside ("<file>.damaged-<UTC time>") for inspection, the store
/// starts from the backup when that is good (and writes the file back from
/// it), else empty, and exactly one error line says which. Temporary files
/// left by a crash are removed when the store opens.
///
/// Values are JSON values: integers as JSON integers, floats as JSON numbers
/// with a fraction or exponent (shortest text that reads back to the very
/// same float), strings as strings. Floats that JSON cannot hold (NaN,
/// infinities) are written as {"float": "nan" | "inf" | "-inf"}.
///
/// Main thread only. A failed write is logged, keeps the value in memory and
/// is tried again with the next change or Save.
class JsonFilePreferencesStore final : public PreferencesStore {
public:
    /// Opens the store kept in `file`, making its folder when missing.
    explicit JsonFilePreferencesStore(std::filesystem::path file);

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    std::int32_t GetInt(const std::string& key) const override { return values_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return values_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }

    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    /// Everything is written already; retries a write that failed.
    void Save() override;

    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& BackupFile() const { return backup_; }

private:
    void Open();
    void RemoveLeftoverTemporaryFiles() const;
    void Persist();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    MemoryPreferencesStore values_;
    bool unsaved_ = false;
};

} // namespace Services
