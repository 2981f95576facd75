#pragma once

#include "platform/firebase/SessionStore.h"
#include "platform/sessionstore/FileSessionVault.h"

#include <filesystem>

namespace Engine::Web {

/// Where a page keeps the sign-in between visits: a browser has no secret
/// store, so it is the desktop's fallback, a file of its own (session.json)
/// beside the preferences in the page's persistent folder, never in the
/// preferences and never in the log. The file is flushed to IndexedDB after
/// every change, by the tab that owns the folder only: another tab reads
/// the kept sign-in and changes nothing, so its sign-in lasts for its visit.
class BrowserSessionStore final : public Services::Firebase::SessionStore {
public:
    BrowserSessionStore(std::filesystem::path sessionFile, bool ownsFolder);

    /// Answers inside the call: the folder was read back before the game started.
    void Load(std::function<void(std::optional<Services::Firebase::StoredSession>)> done) override;
    void Save(const Services::Firebase::StoredSession& session) override;
    void Clear() override;

private:
    void Flush() const;

    Services::DesktopSession::FileSessionVault vault_;
    bool ownsFolder_;
};

} // namespace Engine::Web
