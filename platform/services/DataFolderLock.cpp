/*
 * Opens the lock file and asks for an exclusive lock without waiting. The constructor settles the
 * outcome, and the descriptor stays open to hold the lock until the destructor closes it.
 */
#include "platform/services/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Services {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "pounce.lock";
    // O_NOFOLLOW makes the open fail when pounce.lock is a symbolic link; O_CLOEXEC keeps a
    // program started with exec from inheriting the descriptor.
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor_ < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        // Saved first because close may overwrite errno.
        const int code = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        if (code == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
        } else {
            problem_ = std::strerror(code);
        }
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace Services
