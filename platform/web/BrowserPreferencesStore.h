#pragma once

#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/web/PersistentFolder.h"

#include <filesystem>

namespace Engine::Web {

/// The preferences in a browser: the desktop's JSON file with its backup
/// and its damage rules, in a PersistentFolder, flushed to IndexedDB after
/// every change is written through (a group's once, at its end). The folder
/// must be mounted and read back before this opens. On a page that does not
/// own the folder (a second tab) the file is only read: changes last for the
/// visit, so the owning page keeps its coins. Either that or a browser that
/// keeps no storage means the page saves nothing (Saves), and says so.
class BrowserPreferencesStore final : public Services::PreferencesStore {
public:
    BrowserPreferencesStore(std::filesystem::path file, PersistentFolder::Mounted folder);

    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetStringSoon(const std::string& key, const std::string& value) override;

    std::int32_t GetInt(const std::string& key) const override { return file_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return file_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return file_.GetString(key); }

    bool HasKey(const std::string& key) const override { return file_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    void BeginGroup() override;
    void EndGroup() override;
    bool Saves() const override { return owned_ && kept_; }

private:
    void Flush();

    Services::JsonFilePreferencesStore file_;
    bool owned_;
    bool kept_;
    int groups_ = 0;
};

} // namespace Engine::Web
