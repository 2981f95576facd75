#include "platform/web/BrowserPreferencesStore.h"

#include "platform/web/PersistentFolder.h"

namespace Engine::Web {

void BrowserPreferencesStore::SetInt(const std::string& key, std::int32_t value) {
    file_.SetInt(key, value);
    PersistentFolder::Flush();
}

void BrowserPreferencesStore::SetFloat(const std::string& key, float value) {
    file_.SetFloat(key, value);
    PersistentFolder::Flush();
}

void BrowserPreferencesStore::SetString(const std::string& key, const std::string& value) {
    file_.SetString(key, value);
    PersistentFolder::Flush();
}

void BrowserPreferencesStore::DeleteKey(const std::string& key) {
    file_.DeleteKey(key);
    PersistentFolder::Flush();
}

void BrowserPreferencesStore::DeleteAll() {
    file_.DeleteAll();
    PersistentFolder::Flush();
}

void BrowserPreferencesStore::Save() {
    file_.Save();
    PersistentFolder::Flush();
}

} // namespace Engine::Web
