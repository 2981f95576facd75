#pragma once

#include "platform/services/SavedPictures.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine::Sdl {

/// Where the picture files of the assets are read from: their baked QOI
/// files when the build made them, else their own.
struct PictureFiles {
    std::filesystem::path assetsFolder;
    std::filesystem::path bakedFolder;
};

/// The picture as the bytes of an 8-bit RGB PNG file: the background's
/// picture at its own size, and over it the stamp's, scaled smoothly to its
/// side, blended at each stamp's opacity (a stamp's place counts from the
/// bottom-left, as the game's places do). Nothing, logged, when a picture
/// cannot be read or the PNG not written. Safe on any thread.
std::optional<std::vector<std::uint8_t>> EncodeStampedPicture(const Services::StampedPicture& picture,
                                                              const PictureFiles& files);

} // namespace Engine::Sdl
