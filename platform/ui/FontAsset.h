#pragma once

#include "platform/engine/Asset.h"

#include <string>

namespace Engine::UI {

/// A typeface a label can be drawn with (a data asset). The backend finds
/// the face by `family` through the system's font lookup and falls back to
/// `file` (a file name, or a path relative to the assets folder); `faceIndex`
/// picks one face of a collection file (.ttc).
struct FontAsset {
    std::string name;
    std::string family;
    std::string file;
    int faceIndex = 0;
};

using FontAssetRef = Asset<FontAsset>;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

} // namespace Engine::UI
