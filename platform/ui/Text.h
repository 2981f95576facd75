#pragma once

#include "platform/ui/FontAsset.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace Engine::UI {

/// A text label (UTF-8) drawn inside its rectangle. Labels do not catch taps
/// unless asked to (`raycastTarget`), so a label on a button lets the tap
/// through to the button.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    // Authored (and written by the game while it runs).
    std::string text;
    /// Unset: the backend's default font.
    FontAssetRef font;
    FontStyle fontStyle = FontStyle::Normal;
    /// Line height in canvas units.
    float fontSize = 48.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Break lines at the rectangle's width; otherwise one line that may overflow.
    bool wrap = true;
};

} // namespace Engine::UI
