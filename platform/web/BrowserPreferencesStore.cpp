/*
 * Applies edits to a JSON file store, then has the persistent folder flushed if this page owns it
 * and no group is open.
 */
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

void BrowserPreferencesStore::Change(const Edit& edit, Persisting) {
    edit(file_);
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
    // The file ends its group first, so the flush below finds the group's changes written.
    file_.EndGroup();
    // Groups nest: after two begins only the second end flushes. An unmatched end leaves the count
    // at zero.
    if (groups_ > 0 && --groups_ == 0) {
        Flush();
    }
}

} // namespace Engine::Web
