#pragma once

#include <filesystem>

namespace Game {

/// Where the game's assets are: an "assets" folder beside the executable or
/// one level up, else the source tree's own (for builds run in place).
std::filesystem::path FindAssetsFolder(const char* executablePath);

} // namespace Game
