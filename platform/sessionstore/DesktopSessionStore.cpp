/*
 * Keeps the sign-in between runs while the slow work happens away from the caller. Load, Save and
 * Clear become jobs that Queue appends under the mutex, and the worker thread in Work takes them
 * in order and runs each on the vault that OpenVault chose at the first job. What a load finds
 * goes back through the main thread queue. The destructor lets the worker finish the queued jobs
 * before it joins it.
 */
#include "platform/sessionstore/DesktopSessionStore.h"

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/HomeRelativePath.h"
#include "platform/sessionstore/FileSessionVault.h"
#include "platform/sessionstore/SecretServiceVault.h"

namespace Services::DesktopSession {
namespace {

/// The secret store, with a session file of an earlier run taken in (and
/// removed, so that no token stays in a file once there is a better place).
class SecretStoreWithFileTakenIn final : public SessionVault {
public:
    SecretStoreWithFileTakenIn(std::unique_ptr<SecretServiceVault> secrets, const std::filesystem::path& file)
        : secrets_(std::move(secrets)), file_(file) {}

    std::optional<Firebase::StoredSession> Load() override {
        // The secret store wins when both places hold a session: the file is then neither read nor
        // removed by this call.
        if (auto kept = secrets_->Load()) {
            return kept;
        }
        auto kept = file_.Load();
        if (kept) {
            secrets_->Save(*kept);
            file_.Clear();
        }
        return kept;
    }
    void Save(const Firebase::StoredSession& session) override {
        secrets_->Save(session);
        if (file_.Exists()) {
            file_.Clear();
        }
    }
    void Clear() override {
        secrets_->Clear();
        // With the secret store emptied, a file left behind would be taken in by the next Load and
        // bring the cleared session back.
        if (file_.Exists()) {
            file_.Clear();
        }
    }

private:
    std::unique_ptr<SecretServiceVault> secrets_;
    FileSessionVault file_;
};

/// The session where it is kept, read as it is: nothing is saved, taken in
/// or cleared.
class ReadOnlyVault final : public SessionVault {
public:
    ReadOnlyVault(std::unique_ptr<SecretServiceVault> secrets, const std::filesystem::path& file)
        : secrets_(std::move(secrets)), file_(file) {}

    std::optional<Firebase::StoredSession> Load() override {
        // Null when no secret store answered or when the store was opened with FileOnly.
        if (secrets_) {
            if (auto kept = secrets_->Load()) {
                return kept;
            }
        }
        // The read-only access matters even for a load: a read-write file vault removes a file it
        // cannot read.
        return file_.empty() ? std::nullopt : FileSessionVault(file_, Access::ReadOnly).Load();
    }
    void Save(const Firebase::StoredSession&) override {}
    void Clear() override {}

private:
    std::unique_ptr<SecretServiceVault> secrets_;
    std::filesystem::path file_;
};

/// Keeps nothing: there is nowhere to keep it.
class NoVault final : public SessionVault {
public:
    std::optional<Firebase::StoredSession> Load() override { return std::nullopt; }
    void Save(const Firebase::StoredSession&) override {}
    void Clear() override {}
};

} // namespace

// The thread starts inside the initializer list and uses the mutex, the condition variable, the
// jobs and the stop flag at once, so worker_ has to stay the last member declared in the class.
DesktopSessionStore::DesktopSessionStore(std::filesystem::path sessionFile, Engine::MainThreadQueue& mainThread,
                                         Places places, Access access)
    : sessionFile_(std::move(sessionFile)), places_(places), access_(access), mainThread_(mainThread),
      worker_([this] { Work(); }) {}

DesktopSessionStore::~DesktopSessionStore() {
    {
        // Set under the lock, so that the worker cannot test the flag, miss the notification and
        // then sleep for good.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DesktopSessionStore::Load(std::function<void(std::optional<Firebase::StoredSession>)> done) {
    Queue([this, done = std::move(done)](SessionVault& vault) mutable {
        // The vault is read here on the worker, while the capture is built; only the call of done
        // waits for the main thread. The posted function holds no pointer to this store, so it may
        // run after the store is gone.
        mainThread_.Post([done = std::move(done), kept = vault.Load()]() mutable { done(std::move(kept)); });
    });
}

void DesktopSessionStore::Save(const Firebase::StoredSession& session) {
    // The session is captured by value, because the caller's reference may have ended by the time
    // the worker gets to the job.
    Queue([session](SessionVault& vault) { vault.Save(session); });
}

void DesktopSessionStore::Clear() {
    Queue([](SessionVault& vault) { vault.Clear(); });
}

void DesktopSessionStore::Queue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DesktopSessionStore::Work() {
    // Opened at the first call: a run without the cloud never reaches for
    // the secret store.
    std::unique_ptr<SessionVault> vault;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tests the jobs, not the stop flag, so that stopping drains the queue: with two jobs
            // left, both run, and the third pass finds nothing and returns.
            if (jobs_.empty()) {
                return;
            }
            // Taken out under the lock but run after it is released, so that other threads can go
            // on queueing while a vault blocks.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (!vault) {
            vault = OpenVault();
        }
        job(*vault);
    }
}

std::unique_ptr<SessionVault> DesktopSessionStore::OpenVault() {
    auto secrets = places_ == Places::SecretStoreOrFile ? SecretServiceVault::Connect() : nullptr;
    // Decided before the other cases, so a read-only run gets the same vault class whether or not
    // there is a secret store or a file path.
    if (access_ == Access::ReadOnly) {
        Engine::Log::Info("This copy plays without saving: the sign-in kept by the other copy stays as it is");
        return std::make_unique<ReadOnlyVault>(std::move(secrets), sessionFile_);
    }
    if (secrets) {
        Engine::Log::Info("The sign-in is kept in the desktop's secret store");
        return std::make_unique<SecretStoreWithFileTakenIn>(std::move(secrets), sessionFile_);
    }
    if (sessionFile_.empty()) {
        Engine::Log::Error("No home folder to keep the sign-in in: it lasts for this run only");
        return std::make_unique<NoVault>();
    }
    Engine::Log::Info("No secret store on this desktop: the sign-in is kept in " + HomeRelativePath(sessionFile_));
    return std::make_unique<FileSessionVault>(sessionFile_);
}

} // namespace Services::DesktopSession
