/*
 * Finds a picture's file and decodes it, either whole into a surface or band by band into a
 * texture. PictureFileOf prefers a baked QOI copy over the asset, and the file's extension then
 * decides which decoder reads it. Only baked files can be streamed or measured without decoding.
 * Failures come back as values carrying SDL's error text.
 */
#include "platform/sdl/PictureFile.h"

#include "platform/sdl/Qoi.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace Engine::Sdl {
namespace {

// Rows decoded at a time into a texture: a sixtieth of a full-screen picture.
constexpr int kBandRows = 32;

using FileBytes = std::unique_ptr<void, FreeWith<&SDL_free>>;

FileBytes ReadFile(const std::filesystem::path& file, std::size_t& size) {
    return FileBytes(SDL_LoadFile(file.string().c_str(), &size));
}

StreamedPicture StreamFailed(const char* error) {
    StreamedPicture failed;
    failed.error = error;
    return failed;
}

PictureRead DecodeQoiFile(const std::filesystem::path& file) {
    std::size_t size = 0;
    const FileBytes data = ReadFile(file, size);
    if (!data) {
        return Services::Error{SDL_GetError()};
    }
    Qoi::Decoded qoi = Qoi::Decode(static_cast<const std::uint8_t*>(data.get()), size);
    if (!qoi.pixels) {
        return Services::Error{SDL_GetError()};
    }
    return DecodedPicture{std::move(qoi.pixels), qoi.opaque};
}

} // namespace

PictureRead DecodePictureFile(const std::filesystem::path& file) {
    if (IsBakedPicture(file)) {
        return DecodeQoiFile(file);
    }
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return Services::Error{IMG_GetError()};
    }
    // Judged by the pixel format alone: a format with an alpha mask counts as not opaque even if
    // every pixel is solid.
    const bool opaque = loaded->format->Amask == 0;
    return DecodedPicture{std::move(loaded), opaque};
}

bool IsBakedPicture(const std::filesystem::path& file) {
    return file.extension() == ".qoi";
}

std::filesystem::path PictureFileOf(const std::filesystem::path& assetsFolder, const std::filesystem::path& bakedFolder,
                                    const std::string& path) {
    if (!bakedFolder.empty()) {
        std::filesystem::path baked = bakedFolder / path;
        // Appended, not swapped for the old extension: a/b.png is looked for as a/b.png.qoi, so
        // pictures differing only in extension stay apart.
        baked += ".qoi";
        std::error_code error;
        // The overload with an error code returns false for a missing or unreadable folder instead
        // of throwing, and the asset is used. That path is returned without checking that it
        // exists.
        if (std::filesystem::is_regular_file(baked, error)) {
            return baked;
        }
    }
    return assetsFolder / path;
}

std::optional<ScreenSize> PictureFileSize(const std::filesystem::path& file) {
    if (!IsBakedPicture(file)) {
        return std::nullopt;
    }
    std::array<char, Qoi::kHeaderSize> header{};
    std::ifstream in(file, std::ios::binary);
    // Reads the header alone; a file shorter than that has no size to give.
    if (!in.read(header.data(), header.size())) {
        return std::nullopt;
    }
    const auto read = Qoi::ReadHeader(reinterpret_cast<const std::uint8_t*>(header.data()), header.size());
    if (!read) {
        return std::nullopt;
    }
    return ScreenSize{read->width, read->height};
}

// Holds the file's bytes and one band of decoded rows in memory, never the whole decoded picture.
StreamedPicture StreamBakedPicture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    std::size_t size = 0;
    const FileBytes data = ReadFile(file, size);
    if (!data) {
        return StreamFailed(SDL_GetError());
    }
    Qoi::Reader reader(static_cast<const std::uint8_t*>(data.get()), size);
    const std::optional<Qoi::Header>& header = reader.FileHeader();
    if (!header) {
        return StreamFailed(SDL_GetError());
    }
    StreamedPicture streamed;
    streamed.size = {header->width, header->height};
    streamed.opaque = header->opaque;
    streamed.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, header->width, header->height));
    const int pitch = header->width * 4;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * kBandRows);
    // The reader hands out rows in order, so bands go from top to bottom: 100 rows are read as 32,
    // 32, 32 and 4. If the texture could not be created, the loop does not run.
    for (int row = 0; streamed.texture && row < header->height; row += kBandRows) {
        const SDL_Rect rows{0, row, header->width, std::min(kBandRows, header->height - row)};
        if (!reader.ReadRows(band.data(), pitch, rows.h) ||
            SDL_UpdateTexture(streamed.texture.get(), &rows, band.data(), pitch) != 0) {
            // Drops the partly filled texture, which also ends the loop.
            streamed.texture.reset();
        }
    }
    if (!streamed.texture) {
        // The size is already set by now, so success shows in the texture and not in the size.
        streamed.error = SDL_GetError();
    }
    return streamed;
}

} // namespace Engine::Sdl
