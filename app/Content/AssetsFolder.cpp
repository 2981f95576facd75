/*
 * Locates the folders the game reads from by probing around the running executable, and takes the
 * first that is a directory.
 */
#include "app/Content/AssetsFolder.h"

#include <system_error>

namespace Game {
namespace {

std::filesystem::path ExecutableFolder(const char* executablePath) {
    std::error_code error;
    // Where this link cannot be resolved, the given path is used instead, made absolute against
    // the current directory.
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::absolute(executablePath).parent_path() : executable.parent_path();
}

} // namespace

std::filesystem::path FindAssetsFolder(const char* executablePath) {
    const std::filesystem::path folder = ExecutableFolder(executablePath);
    std::error_code error;
    // For /opt/game/bin/pounce this tries /opt/game/bin/assets, then /opt/game/assets. The error
    // code keeps a failed probe from throwing; it counts as no directory.
    for (const std::filesystem::path& candidate : {folder / "assets", folder.parent_path() / "assets"}) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return POUNCE_SOURCE_ASSETS;
}

std::filesystem::path FindBakedPictures(const char* executablePath) {
    const std::filesystem::path pictures = ExecutableFolder(executablePath) / "pictures";
    std::error_code error;
    return std::filesystem::is_directory(pictures, error) ? pictures : std::filesystem::path();
}

} // namespace Game
