#include "platform/services/PreferencesWriter.h"

#include "platform/engine/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/PrivateFolder.h"

#include <utility>

namespace Services {
namespace {

// A page's files live in memory until they are flushed, which is already in
// the background: there a write costs no wait on the disk, and there are no
// threads to hand it to.
#if defined(__EMSCRIPTEN__)
constexpr bool kWritesInTheBackground = false;
#else
constexpr bool kWritesInTheBackground = true;
#endif

} // namespace

PreferencesWriter::PreferencesWriter(Disk disk, Text text, std::string shownFile)
    : disk_(std::move(disk)), text_(std::move(text)), shownFile_(std::move(shownFile)) {}

PreferencesWriter::~PreferencesWriter() {
    Finish();
    {
        const std::lock_guard lock(waitingMutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool PreferencesWriter::Write() {
    {
        // This write carries whatever the thread was asked for.
        const std::lock_guard lock(waitingMutex_);
        wanted_ = false;
    }
    changed_.notify_all();
    const std::lock_guard lock(diskMutex_);
    WriteOnDisk();
    return !failed_;
}

void PreferencesWriter::WriteSoon() {
    if (!kWritesInTheBackground) {
        Write();
        return;
    }
    {
        const std::lock_guard lock(waitingMutex_);
        wanted_ = true;
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { WriterThread(); });
    }
    changed_.notify_all();
}

void PreferencesWriter::Finish() {
    std::unique_lock lock(waitingMutex_);
    changed_.wait(lock, [this] { return !wanted_ && !inFlight_; });
}

void PreferencesWriter::WriterThread() {
    std::unique_lock lock(waitingMutex_);
    for (;;) {
        changed_.wait(lock, [this] { return wanted_ || stopping_; });
        if (!wanted_) {
            return;
        }
        wanted_ = false;
        inFlight_ = true;
        lock.unlock();
        {
            const std::lock_guard disk(diskMutex_);
            WriteOnDisk();
        }
        lock.lock();
        inFlight_ = false;
        changed_.notify_all();
    }
}

void PreferencesWriter::WriteOnDisk() {
    const std::optional<std::string> text = text_();
    if (!text) {
        return; // the end of the change writes it whole
    }
    const Result<void> written = disk_(*text);
    if (!written && !failed_) {
        // Said once: a disk that stays full would otherwise fill the log too.
        Engine::Log::Error("Preferences could not be written: " + written.error().message +
                           "; the game keeps them and tries again with every change");
    } else if (written && failed_) {
        Engine::Log::Info("Preferences are written again to " + shownFile_);
    }
    failed_ = !written.has_value();
}

PreferencesWriter::Disk PreferencesWriter::FileAndBackup(std::filesystem::path file, std::filesystem::path backup) {
    return [file = std::move(file), backup = std::move(backup)](const std::string& text) {
        auto writeBoth = [&] {
            Result<void> written = WriteFileAtomically(file, text);
            return written ? WriteFileAtomically(backup, text) : written;
        };
        // The store made the folder as it opened: it is made again only for a
        // write that finds it gone.
        Result<void> written = writeBoth();
        if (!written && file.has_parent_path()) {
            const Result<void> folder = MakePrivateFolder(file.parent_path());
            written = folder ? writeBoth() : folder;
        }
        return written;
    };
}

} // namespace Services
