#pragma once

#include "platform/engine/Asset.h"

#include <string>

namespace Engine {

/// A sound asset: where its samples live, how long it plays, and the kind
/// of sound it is (the squeaks of the catchables, the catch, the button
/// click, ...), by which the mixer sets its volume and limits its voices.
struct AudioClip {
    std::string name;
    std::string path;    // relative to the assets folder
    float length = 0.0f; // seconds
    std::string kind;
};

using AudioClipAsset = Asset<AudioClip>;

} // namespace Engine
