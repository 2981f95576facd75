#pragma once

#include "platform/sdl/Handles.h"
#include "platform/sdl/Picture.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace Engine::Sdl {

/// Pictures (SVG or PNG) loaded on first use and kept, by their path
/// relative to the assets folder. A picture that cannot be loaded is logged
/// once and then reads as absent; the frame goes on without it.
class TextureCache {
public:
    /// `smooth` filters scaled pictures (costly on the software renderer).
    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsFolder, bool smooth);

    /// The picture, or nullptr when it cannot be loaded.
    const Picture* Get(const std::string& path);
    void Clear() { pictures_.clear(); }

private:
    struct Entry {
        TexturePtr texture;
        Picture picture;
    };

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    bool smooth_;
    std::unordered_map<std::string, Entry> pictures_;
};

} // namespace Engine::Sdl
