#pragma once

#include <cstdint>
#include <string>

namespace Services {
class PreferencesStore;
}

namespace Game::Mechanics {

/// The game's way to the device's preferences store (Services::Platform):
/// each operation forwards unchanged, with no caching or conversion. Every
/// value the game keeps on the device goes through here.
///
/// Without a provided store (a start-up that forgot it) nothing is kept:
/// reads give the defaults, and each call says so on the error log.
class DataStorage {
public:
    DataStorage() = delete;

    static void SetString(const std::string& key, const std::string& value);
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, std::int32_t value);
    static std::string GetString(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::int32_t GetInt(const std::string& key);
    static void DeleteKey(const std::string& key);
    static bool HasKey(const std::string& key);
    static void Save();
    static void DeleteAll();

    /// SetString for a value that changes often (the play under way): the
    /// caller never waits on the disk; it is kept a moment later.
    static void SetStringSoon(const std::string& key, const std::string& value);
    /// False while this copy of the game plays without saving (another copy
    /// owns the data, or nothing can be kept).
    static bool Saves();

    /// While one lives, every change reaches the disk in one write with the
    /// others, as it ends: a crash keeps all of them or none (a play's coins
    /// and its place in the history).
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Services::PreferencesStore* store_;
    };
};

} // namespace Game::Mechanics
