#include "platform/sdl/TextureCache.h"

#include "platform/engine/Log.h"

#include <SDL_image.h>

namespace Engine::Sdl {
namespace {

bool IsOpaque(SDL_Surface& surface) {
    if (!surface.format->Amask) {
        return true;
    }
    const SurfacePtr pixels(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        return false;
    }
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsFolder, bool smooth)
    : renderer_(renderer), assets_(std::move(assetsFolder)), smooth_(smooth) {}

const Picture* TextureCache::Get(const std::string& path) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        Entry entry;
        const std::string file = (assets_ / path).string();
        const SurfacePtr surface(IMG_Load(file.c_str()));
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        }
        if (entry.texture) {
            // An opaque picture (a background) is copied rather than blended:
            // on the software renderer that is most of a frame's time.
            SDL_SetTextureBlendMode(entry.texture.get(), IsOpaque(*surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture.get(), smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            entry.picture.texture = entry.texture.get();
            SDL_QueryTexture(entry.picture.texture, nullptr, nullptr, &entry.picture.width, &entry.picture.height);
        } else {
            Log::Error("Picture " + path + " could not be loaded: " + IMG_GetError());
        }
        found = pictures_.emplace(path, std::move(entry)).first;
    }
    return found->second.texture ? &found->second.picture : nullptr;
}

} // namespace Engine::Sdl
