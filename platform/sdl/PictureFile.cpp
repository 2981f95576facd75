#include "platform/sdl/PictureFile.h"

#include "platform/sdl/Qoi.h"

#include <SDL_image.h>
#include <array>
#include <fstream>
#include <memory>

namespace Engine::Sdl {
namespace {

DecodedPicture Failed(const char* error) {
    DecodedPicture failed;
    failed.error = error;
    return failed;
}

DecodedPicture DecodeQoiFile(const std::filesystem::path& file) {
    std::size_t size = 0;
    const std::unique_ptr<void, FreeWith<&SDL_free>> data(SDL_LoadFile(file.string().c_str(), &size));
    if (!data) {
        return Failed(SDL_GetError());
    }
    Qoi::Decoded qoi = Qoi::Decode(static_cast<const std::uint8_t*>(data.get()), size);
    if (!qoi.pixels) {
        return Failed(SDL_GetError());
    }
    return {std::move(qoi.pixels), qoi.opaque, {}};
}

} // namespace

DecodedPicture DecodePictureFile(const std::filesystem::path& file) {
    if (file.extension() == ".qoi") {
        return DecodeQoiFile(file);
    }
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return Failed(IMG_GetError());
    }
    const bool opaque = loaded->format->Amask == 0;
    return {std::move(loaded), opaque, {}};
}

std::optional<ScreenSize> PictureFileSize(const std::filesystem::path& file) {
    if (file.extension() != ".qoi") {
        return std::nullopt;
    }
    std::array<char, Qoi::kHeaderSize> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header.data(), header.size())) {
        return std::nullopt;
    }
    const auto read = Qoi::ReadHeader(reinterpret_cast<const std::uint8_t*>(header.data()), header.size());
    if (!read) {
        return std::nullopt;
    }
    return ScreenSize{read->width, read->height};
}

} // namespace Engine::Sdl
