#include "platform/web/BrowserPreferencesStore.h"

namespace Engine::Web {

BrowserPreferencesStore::BrowserPreferencesStore(std::filesystem::path file, PersistentFolder::Mounted folder)
    : file_(std::move(file), folder.owned ? Services::JsonFilePreferencesStore::Access::ReadWrite
                                          : Services::JsonFilePreferencesStore::Access::ReadOnly),
      owned_(folder.owned), kept_(folder.kept) {}

void BrowserPreferencesStore::Flush() {
    // A group's changes reach the file together, at its end.
    if (owned_ && groups_ == 0) {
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

void BrowserPreferencesStore::SetStringSoon(const std::string& key, const std::string& value) {
    // The page's files are in memory: written at once, and the flush runs in
    // the background already.
    file_.SetStringSoon(key, value);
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

void BrowserPreferencesStore::BeginGroup() {
    ++groups_;
    file_.BeginGroup();
}

void BrowserPreferencesStore::EndGroup() {
    file_.EndGroup();
    if (groups_ > 0 && --groups_ == 0) {
        Flush();
    }
}

} // namespace Engine::Web
