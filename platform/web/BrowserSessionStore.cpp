/*
 * Keeps the sign-in session in a file vault and follows each save or clear with a flush of the
 * persistent folder. Ownership, fixed at construction, decides both the vault's access and whether
 * Flush does anything.
 */
#include "platform/web/BrowserSessionStore.h"

#include "platform/web/PersistentFolder.h"

namespace Engine::Web {

BrowserSessionStore::BrowserSessionStore(std::filesystem::path sessionFile, bool ownsFolder)
    : vault_(std::move(sessionFile),
             ownsFolder ? Services::DesktopSession::Access::ReadWrite : Services::DesktopSession::Access::ReadOnly),
      ownsFolder_(ownsFolder) {}

void BrowserSessionStore::Load(std::function<void(std::optional<Services::Firebase::StoredSession>)> done) {
    done(vault_.Load());
}

void BrowserSessionStore::Save(const Services::Firebase::StoredSession& session) {
    vault_.Save(session);
    Flush();
}

void BrowserSessionStore::Clear() {
    vault_.Clear();
    Flush();
}

void BrowserSessionStore::Flush() const {
    // A flush writes the whole folder as this page sees it, so one from a page without ownership
    // could overwrite the owner's newer files.
    if (ownsFolder_) {
        PersistentFolder::Flush();
    }
}

} // namespace Engine::Web
