#pragma once

#include "platform/engine/Asset.h"

#include <string>

namespace Engine {

/// A sound asset: where its samples live and how long it plays.
struct AudioClip {
    std::string name;
    std::string path;      // relative to the assets folder
    float length = 0.0f;   // seconds
};

using AudioClipAsset = Asset<AudioClip>;

} // namespace Engine
