#include "platform/sdl/TextureCache.h"

#include "platform/engine/Log.h"

#include <SDL_image.h>

namespace Engine::Sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsFolder, bool smooth)
    : renderer_(renderer), assets_(std::move(assetsFolder)), smooth_(smooth) {}

const Picture* TextureCache::Get(const std::string& path) {
    auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        Entry entry;
        const std::string file = (assets_ / path).string();
        entry.texture.reset(IMG_LoadTexture(renderer_, file.c_str()));
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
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
