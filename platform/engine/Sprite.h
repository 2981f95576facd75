#pragma once

#include "platform/engine/Asset.h"

#include <string>

namespace Engine {

/// A picture asset: where its image lives and how big it is. Loading and
/// drawing are the backend's; the game only hands sprites around.
struct Sprite {
    std::string name;
    std::string path; // relative to the assets folder
    int pixelWidth = 0;
    int pixelHeight = 0;
    float pixelsPerUnit = 100.0f;
};

using SpriteAsset = Asset<Sprite>;

} // namespace Engine
