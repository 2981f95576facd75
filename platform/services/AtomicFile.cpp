/*
 * Reads small files whole and replaces files by way of a temporary one, with plain POSIX calls. A
 * write runs in a fixed order: create, write, flush, close, rename, flush the folder. Failures
 * come back as an Error whose text is built from errno, so errno is taken before any cleanup call
 * can overwrite it.
 */
#include "platform/services/AtomicFile.h"

#include "platform/services/HomeRelativePath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Services {
namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + HomeRelativePath(path) + ": " + std::strerror(error);
}

// A bare name such as "save.json" has no parent path; "." keeps the later folder open from getting
// an empty path.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// write may take fewer bytes than asked, so this loops over the rest; on false, errno still holds
// the reason.
bool WriteAll(int descriptor, std::string_view contents) {
    const char* next = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        const int error = errno;
        return Error{std::strerror(error), error == ENOENT};
    }
    // The message is built before this runs, so close cannot disturb the errno it came from.
    auto unreadable = [&](std::string problem) {
        ::close(descriptor);
        return Error{std::move(problem)};
    };
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return unreadable(std::strerror(errno));
    }
    // Checked on the open descriptor, not the path, so the file tested is the very one read below.
    if (!S_ISREG(status.st_mode)) {
        return unreadable(S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return unreadable(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        // Tested before appending: with a limit of 10000, reads of 8192 and 1808 bytes pass, while
        // 8192 and 1809 are refused.
        if (contents.size() + static_cast<std::size_t>(got) > limit) {
            return unreadable("larger than " + std::to_string(limit) + " bytes");
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return contents;
}

std::string TemporaryFilePrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path folder = FolderOf(file);
    std::string pattern = (folder / (TemporaryFilePrefix(file) + "XXXXXX")).string();
    // mkstemp overwrites the six X's in place, so it needs a writable, null-terminated buffer;
    // afterwards this holds the real name.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    // mkstemp makes the file readable by its owner only: preferences are private.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return Error{Describe("cannot create a temporary file in", folder, errno)};
    }
    // `open` is false once close has been called, since the descriptor must not be closed twice.
    auto fail = [&](const char* what, int code, bool open) {
        if (open) {
            ::close(descriptor);
        }
        ::unlink(temporary.data());
        return Error{Describe(what, temporary.data(), code)};
    };
    if (!WriteAll(descriptor, contents)) {
        return fail("cannot write", errno, true);
    }
    if (::fsync(descriptor) != 0) {
        return fail("cannot flush", errno, true);
    }
    if (::close(descriptor) != 0) {
        return fail("cannot close", errno, false);
    }
    // Replaces the old file in one step, which works only within one file system, hence the
    // temporary file beside it.
    if (::rename(temporary.data(), file.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.data());
        return Error{Describe("cannot replace", file, code)};
    }
    // From here on the new contents are already in place, even when an Error is returned.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        return Error{Describe("cannot open the folder", folder, errno)};
    }
    const bool flushed = ::fsync(folderDescriptor) == 0;
    const int code = errno;
    ::close(folderDescriptor);
    if (!flushed) {
        return Error{Describe("cannot flush the folder", folder, code)};
    }
    return {};
}

} // namespace Services
