#pragma once

#include "platform/services/Result.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Services {

/// Writes the preferences to the disk: at once (Write: the caller waits for
/// the disk) or on a thread of its own (WriteSoon: the caller never waits on
/// the disk and allocates nothing, so a frame can keep a value that changes
/// at every catch).
///
/// The text is made (`text`) as it is written, under the writer's lock, so
/// whichever write comes last puts the newest values on the disk; several
/// WriteSoon before the thread gets to them make one write. While the
/// values are in the middle of a change that must reach the disk whole (a
/// group), `text` gives none: the thread then writes nothing, and the
/// change's end writes it all. A write that fails is said once, with its
/// reason, until one succeeds again (then one information line).
///
/// Where there are no threads (a web page, whose files live in memory until
/// they are flushed) WriteSoon writes at once.
///
/// Its calls come from one thread, the store's. `text` is called on either
/// thread: what it reads must be guarded against that thread's changes.
class PreferencesWriter {
public:
    /// Puts one text on the disk, or says why it could not.
    using Disk = std::function<Result<void>(const std::string& text)>;
    /// The text of the preferences as they stand; none in the middle of a
    /// change that must reach the disk whole.
    using Text = std::function<std::optional<std::string>()>;

    /// `shownFile` names the file on the log.
    PreferencesWriter(Disk disk, Text text, std::string shownFile);
    /// Writes what still waits, then stops the thread.
    ~PreferencesWriter();
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    /// Writes the preferences now; true once they are on the disk.
    bool Write();
    /// Has the writer's thread write them a moment later, and returns at once.
    void WriteSoon();
    /// Returns once what WriteSoon asked for is written, or its write failed.
    void Finish();
    /// The last write failed: the newest values are not on the disk.
    bool Failed() const { return failed_; }

    /// The disk of a preferences file: `file`, then its backup `backup`,
    /// each replaced atomically (WriteFileAtomically); a write that finds
    /// the folder gone makes it again (0700) and tries once more.
    static Disk FileAndBackup(std::filesystem::path file, std::filesystem::path backup);

private:
    /// With diskMutex_ held.
    void WriteOnDisk();
    void WriterThread();

    Disk disk_;
    Text text_;
    std::string shownFile_;

    std::mutex diskMutex_; // held while a text is made and written
    std::atomic<bool> failed_ = false;

    std::mutex waitingMutex_;
    std::condition_variable changed_;
    bool wanted_ = false;
    bool inFlight_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Services
