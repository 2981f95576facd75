#pragma once

#include <filesystem>

namespace Game {

/// Where the game's assets are: an "assets" folder beside the executable or
/// one level up, else the source tree's own (for builds run in place).
std::filesystem::path FindAssetsFolder(const char* executablePath);

/// The pictures the build baked from the assets: a "pictures" folder beside
/// the executable; empty when there is none (the game then draws every
/// picture from its own file, rasterising SVGs as it starts).
std::filesystem::path FindBakedPictures(const char* executablePath);

} // namespace Game
