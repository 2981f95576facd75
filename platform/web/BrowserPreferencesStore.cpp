/*
 * Passes each change to the JSON file store and then asks for the persistent folder to be flushed,
 * in that order so the flush finds the change in the file. Ownership is fixed at construction and
 * decides both the file's access and whether flushes happen.
 */
#include "platform/web/BrowserPreferencesStore.h"

#include "platform/web/PersistentFolder.h"

namespace Engine::Web {

BrowserPreferencesStore::BrowserPreferencesStore(std::filesystem::path file, bool owned)
    : file_(std::move(file), owned ? Services::JsonFilePreferencesStore::Access::ReadWrite
                                   : Services::JsonFilePreferencesStore::Access::ReadOnly),
      owned_(owned) {}

void BrowserPreferencesStore::Flush() {
    // Without ownership the file is read-only, so this page has nothing to flush.
    if (owned_) {
        PersistentFolder::Flush();
    }
}

void BrowserPreferencesStore::SetInt(const std::string& key, std::int32_t value) {
    file_.SetInt(key, value);
    Flush();
}

void BrowserPreferencesStore::SetFloat(const std::string& key, float value) {
    file_.SetFloat(key, value);
    Flush();
}

void BrowserPreferencesStore::SetString(const std::string& key, const std::string& value) {
    file_.SetString(key, value);
    Flush();
}

void BrowserPreferencesStore::DeleteKey(const std::string& key) {
    file_.DeleteKey(key);
    Flush();
}

void BrowserPreferencesStore::DeleteAll() {
    file_.DeleteAll();
    Flush();
}

void BrowserPreferencesStore::Save() {
    file_.Save();
    Flush();
}

} // namespace Engine::Web
