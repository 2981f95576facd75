#pragma once

#include <cstdint>
#include <string>

namespace Services {

/// The device's persistent key-value store: string keys, each holding one
/// value of one kind (32-bit integer, 32-bit float or string).
///
/// Reading a key that is absent gives the kind's default (0, 0.0f or the
/// empty string). A number is read as the other number kind when it is
/// exactly the same number (100 and 100.0: a file edited by hand writes
/// either); any other value of another kind gives the default.
/// A value set is visible to later reads at once; when it reaches persistent
/// storage is the store's own policy, and `Save` asks for it now.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual std::int32_t GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

    /// SetString for a value that changes often (the record of a play under
    /// way): visible at once, it reaches persistent storage soon after, and
    /// the caller never waits on the disk for it.
    virtual void SetStringSoon(const std::string& key, const std::string& value) { SetString(key, value); }

    /// The changes made from BeginGroup to its EndGroup (groups nest) reach
    /// persistent storage in one write: a crash keeps all of them or none.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}

    /// False when what is set lasts for this run only: another copy of the
    /// game owns the data, its lock could not be taken, or there is nowhere
    /// to keep it. The game then plays without saving, and says so.
    virtual bool Saves() const { return true; }
};

} // namespace Services
