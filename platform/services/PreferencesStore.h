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
};

} // namespace Services
