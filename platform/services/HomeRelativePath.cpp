/*
 * Shortens a path for display by comparing its text with $HOME; the disk is not consulted.
 */
#include "platform/services/HomeRelativePath.h"

#include <cstdlib>

namespace Services {

std::string HomeRelativePath(const std::filesystem::path& path) {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        return path.string();
    }
    std::string folder = std::filesystem::path(home).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    const std::string shown = path.string();
    if (folder == "/" || shown.compare(0, folder.size(), folder) != 0) {
        return shown;
    }
    if (shown.size() == folder.size()) {
        return "~";
    }
    // With HOME=/home/u, "/home/u/x" becomes "~/x", while "/home/u2" only shares leading
    // characters and stays whole.
    return shown[folder.size()] == '/' ? "~" + shown.substr(folder.size()) : shown;
}

} // namespace Services
