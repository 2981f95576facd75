#include "platform/services/PrivateFolder.h"

#include "platform/services/HomeRelativePath.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Services {

Result<void> MakePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) {
            // mkdir's mode passes through the umask; a umask cannot widen 0700, but be exact.
            ::chmod(made.c_str(), 0700);
            continue;
        }
        const int code = errno;
        // A folder that is there already is no failure, whatever mkdir
        // says of it (the browser's file system answers EINVAL for "/").
        struct stat status {};
        if (::stat(made.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            continue;
        }
        return Error{"cannot make the folder " + HomeRelativePath(made) + ": " +
                     (code == EEXIST ? std::string("a file is in its place") : std::strerror(code))};
    }
    return {};
}

Result<void> KeepFolderPrivate(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & 0777) == 0700) {
        return {};
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        return Error{"cannot make the folder " + HomeRelativePath(folder) + " private: " + std::strerror(errno)};
    }
    return {};
}

} // namespace Services
