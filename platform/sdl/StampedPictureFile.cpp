/*
 * Composes a background and repeated stamps in memory and returns the result as PNG bytes. Both
 * pictures are decoded to one pixel format, the stamp is scaled once, then blitted at each place,
 * and the flattened canvas is written through a stream that grows a vector. The steps depend on
 * each other, so the first failure is logged and ends the work with nothing.
 */
#include "platform/sdl/StampedPictureFile.h"

#include "platform/engine/Log.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/PictureFile.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Sdl {
namespace {

/// An SDL stream that appends whatever is written to `bytes`.
SDL_RWops* AppendingTo(std::vector<std::uint8_t>& bytes) {
    // The stream keeps only the address of `bytes`, which must outlive it. The callbacks capture
    // nothing, as SDL takes plain function pointers, and find the vector through data1.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        return nullptr;
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only asked where it stands: the PNG writer writes straight on.
        const auto end =
            static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
        // Writing only appends, so the position is always the end. Any other request gets
        // SDL_SetError's -1, RW_SEEK_SET to 0 included.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? end : SDL_SetError("no seeking back");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& into = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        into.insert(into.end(), from, from + size * count);
        // SDL counts objects, not bytes; returning the full count reports success.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the vector stays with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// A picture file as a 32-bit surface with alpha, or nothing (logged).
SurfacePtr Decoded(const PictureFiles& files, const std::string& path) {
    const PictureRead decoded = DecodePictureFile(PictureFileOf(files.assetsFolder, files.bakedFolder, path));
    if (!decoded) {
        Log::Error("The picture " + path + " cannot be read for a saved picture: " + decoded.error().message);
        return nullptr;
    }
    // One fixed 32-bit format for both pictures: SDL_SoftStretchLinear refuses surfaces whose
    // formats differ.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded->surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        Log::Error("The picture " + path + " cannot be converted for a saved picture: " + SDL_GetError());
    }
    return converted;
}

} // namespace

std::optional<std::vector<std::uint8_t>> EncodeStampedPicture(const Services::StampedPicture& picture,
                                                              const PictureFiles& files) {
    const SurfacePtr canvas = Decoded(files, picture.background);
    const SurfacePtr stamp = Decoded(files, picture.stamp);
    if (!canvas || !stamp) {
        return std::nullopt;
    }
    // stampSize is a share of the background's width: 0.15 of 1000 pixels gives 150. At least 1,
    // so the surface is never empty. The stamp is stretched to a square whatever its own shape.
    const int side = std::max(1, static_cast<int>(std::lround(picture.stampSize * static_cast<float>(canvas->w))));
    const SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized || SDL_SoftStretchLinear(stamp.get(), nullptr, sized.get(), nullptr) != 0) {
        Log::Error(std::string("The paw print cannot be scaled for a saved picture: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetSurfaceBlendMode(sized.get(), SDL_BLENDMODE_BLEND);
    for (const Services::StampedPicture::Stamp& at : picture.stamps) {
        // Centres the stamp and turns y round, as surface rows count from the top. On a 1000x800
        // canvas with side 100, the place (0.25, 0.75) gives left 250 - 50 = 200 and top 200 - 50
        // = 150. SDL_BlitSurface writes the clipped rectangle back into `place`, so each stamp
        // needs a fresh one.
        SDL_Rect place{static_cast<int>(std::lround(at.x * static_cast<float>(canvas->w))) - side / 2,
                       static_cast<int>(std::lround((1.0f - at.y) * static_cast<float>(canvas->h))) - side / 2, side,
                       side};
        // The alpha applies to the whole shared surface, so it is set anew before each blit.
        // Clamping keeps the byte from wrapping; 0.5 becomes 128.
        SDL_SetSurfaceAlphaMod(sized.get(),
                               static_cast<Uint8>(std::lround(std::clamp(at.opacity, 0.0f, 1.0f) * 255.0f)));
        SDL_BlitSurface(sized.get(), nullptr, canvas.get(), &place);
    }
    // The picture is opaque: no alpha channel, a smaller file.
    const SurfacePtr opaque(SDL_ConvertSurfaceFormat(canvas.get(), SDL_PIXELFORMAT_RGB24, 0));
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = opaque ? AppendingTo(bytes) : nullptr;
    // The last argument makes IMG_SavePNG_RW close the stream, so it must not be closed again
    // here.
    if (!stream || IMG_SavePNG_RW(opaque.get(), stream, 1) != 0) {
        Log::Error(std::string("The picture cannot be written as a PNG: ") + IMG_GetError());
        return std::nullopt;
    }
    return bytes;
}

} // namespace Engine::Sdl
