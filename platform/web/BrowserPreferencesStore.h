#pragma once

#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/services/PersistingPreferencesStore.h"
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
class BrowserPreferencesStore final : public Services::PersistingPreferencesStore {
public:
    BrowserPreferencesStore(std::filesystem::path file, PersistentFolder::Mounted folder);

    std::int32_t GetInt(const std::string& key) const override { return file_.GetInt(key); }
    float GetFloat(const std::string& key) const override { return file_.GetFloat(key); }
    std::string GetString(const std::string& key) const override { return file_.GetString(key); }

    bool HasKey(const std::string& key) const override { return file_.HasKey(key); }
    void Save() override;
    void BeginGroup() override;
    void EndGroup() override;
    bool Saves() const override { return owned_ && kept_; }

private:
    /// The page's files are in memory: a change is written at once (a soon
    /// one too), and flushed in the background.
    void Change(const Edit& edit, Persisting persisting) override;
    void Flush();

    Services::JsonFilePreferencesStore file_;
    bool owned_;
    bool kept_;
    int groups_ = 0;
};

} // namespace Engine::Web
