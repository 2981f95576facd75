#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/sdl/Handles.h"
#include "platform/services/Result.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Sdl {

/// One decoded picture file.
struct DecodedPicture {
    /// A baked picture comes as RGBA32, the layout SDL_image gives an SVG,
    /// so its texture draws exactly as the SVG's did; any other as loaded.
    /// Never null.
    SurfacePtr surface;
    /// Every pixel is opaque, as the file says (a baked QOI picture with
    /// three channels, a PNG without alpha): never found by scanning.
    bool opaque = false;
};
/// A decoded picture file, or why there is none.
using PictureRead = Services::Result<DecodedPicture>;

/// Decodes a picture file: a baked `.qoi` by the game's own decoder,
/// anything else (PNG, SVG) by SDL_image. Safe on any thread.
PictureRead DecodePictureFile(const std::filesystem::path& file);

/// A picture the build baked (a `.qoi` file).
bool IsBakedPicture(const std::filesystem::path& file);

/// The file the picture `path` (under the assets folder) is read from: its
/// baked QOI file (`<bakedFolder>/<path>.qoi`) when the build made one,
/// else its own file. `bakedFolder` may be empty.
std::filesystem::path PictureFileOf(const std::filesystem::path& assetsFolder, const std::filesystem::path& bakedFolder,
                                    const std::string& path);

/// The picture's size from its file's header, before it is decoded: known
/// for a baked picture, nothing for other files.
std::optional<ScreenSize> PictureFileSize(const std::filesystem::path& file);

/// A baked picture as a texture, decoded into it a band of rows at a time:
/// the whole picture never lies beside its texture (a full-screen one is
/// megabytes). On the thread that owns the renderer.
struct StreamedPicture {
    TexturePtr texture;
    ScreenSize size{0, 0};
    bool opaque = false;
    std::string error;
};
StreamedPicture StreamBakedPicture(SDL_Renderer* renderer, const std::filesystem::path& file);

} // namespace Engine::Sdl
