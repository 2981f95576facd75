/*
 * Looks for the assets relative to the executable's own path first and falls back to a folder
 * fixed at build time.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace Game {

std::filesystem::path FindAssetsFolder(const char* executablePath) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    const std::filesystem::path folder =
        error ? std::filesystem::absolute(executablePath).parent_path() : executable.parent_path();
    // For /opt/game/bin/run this tries /opt/game/bin/assets, then /opt/game/assets; a failed check
    // only moves on to the next candidate.
    for (const std::filesystem::path& candidate : {folder / "assets", folder.parent_path() / "assets"}) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return POUNCE_SOURCE_ASSETS;
}

} // namespace Game
