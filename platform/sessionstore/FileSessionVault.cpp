/*
 * Keeps one session as JSON text in a single file. Load tells a missing file, which simply means
 * signed out, from one that cannot be read or parsed, which is logged and, with write access,
 * removed. Failures end in the log and do not reach the caller.
 */
#include "platform/sessionstore/FileSessionVault.h"

#include "platform/engine/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/HomeRelativePath.h"

#include <system_error>

namespace Services::DesktopSession {

FileSessionVault::FileSessionVault(std::filesystem::path file, Access access)
    : file_(std::move(file)), access_(access) {}

std::optional<Firebase::StoredSession> FileSessionVault::Load() {
    const Result<std::string> read = ReadWholeFile(file_);
    if (!read && read.error().missing) {
        return std::nullopt;
    }
    // A read error is carried over into the session's result, so that unreadable and unparsable
    // files share the handling below.
    Result<Firebase::StoredSession> session = read ? SessionFromJson(*read) : read.error();
    if (session) {
        return std::move(*session);
    }
    if (access_ == Access::ReadOnly) {
        Engine::Log::Error("The kept sign-in " + HomeRelativePath(file_) +
                           " could not be read: signed out for this run, the file left to the copy that saves");
    } else {
        // Of no use to anyone, and possibly half a token: gone.
        Engine::Log::Error("The kept sign-in " + HomeRelativePath(file_) + " could not be read: signed out");
        Clear();
    }
    return std::nullopt;
}

void FileSessionVault::Save(const Firebase::StoredSession& session) {
    if (access_ == Access::ReadOnly) {
        return;
    }
    // A folder that could not be made shows up as a failed write just below, which is logged.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (const Result<void> kept = WriteFileAtomically(file_, SessionToJson(session)); !kept) {
        Engine::Log::Error("The sign-in could not be kept for the next start: " + kept.error().message);
    }
}

void FileSessionVault::Clear() {
    if (access_ == Access::ReadOnly) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(file_, error);
    // Removing a file that is not there sets no error, so clearing twice stays silent.
    if (error) {
        Engine::Log::Error("The kept sign-in " + HomeRelativePath(file_) + " could not be removed: " + error.message());
    }
}

bool FileSessionVault::Exists() const {
    std::error_code ignored;
    // A check that fails counts as no file.
    return std::filesystem::exists(file_, ignored);
}

} // namespace Services::DesktopSession
