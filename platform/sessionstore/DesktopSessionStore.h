#pragma once

#include "platform/firebase/SessionStore.h"
#include "platform/sessionstore/SessionVault.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {
class MainThreadQueue;
}

namespace Services::DesktopSession {

/// Where a desktop keeps the sign-in between runs: the secret store when a
/// Secret Service answers on the session bus, otherwise `sessionFile`
/// (session.json beside the preferences, owner-only). Never the
/// preferences, never the log.
///
/// The vaults are used on a worker thread of this store's own, in the order
/// the calls were made (a secret store may block while it asks to be
/// unlocked); a load is delivered on the main thread. With the secret store
/// in use, a session file left from a run without one is moved into it.
class DesktopSessionStore final : public Firebase::SessionStore {
public:
    /// FileOnly: a run that must not reach the user's secret store (the demo).
    enum class Places { SecretStoreOrFile, FileOnly };
    using Access = DesktopSession::Access;

    /// `mainThread` must outlive this store. No file (no home folder) and
    /// no secret store: the sign-in lasts for this run only.
    DesktopSessionStore(std::filesystem::path sessionFile, Engine::MainThreadQueue& mainThread,
                        Places places = Places::SecretStoreOrFile, Access access = Access::ReadWrite);
    /// Does what was asked before (a sign-out's clear included), then stops.
    ~DesktopSessionStore() override;
    DesktopSessionStore(const DesktopSessionStore&) = delete;
    DesktopSessionStore& operator=(const DesktopSessionStore&) = delete;

    void Load(std::function<void(std::optional<Firebase::StoredSession>)> done) override;
    void Save(const Firebase::StoredSession& session) override;
    void Clear() override;

private:
    using Job = std::function<void(SessionVault& vault)>;

    void Queue(Job job);
    void Work();
    std::unique_ptr<SessionVault> OpenVault();

    const std::filesystem::path sessionFile_;
    const Places places_;
    const Access access_;
    Engine::MainThreadQueue& mainThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Services::DesktopSession
