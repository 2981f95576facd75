#include "platform/ui/Canvas.h"

#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float Canvas::ScaleFactor(ScreenSize screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 || screen.height <= 0) {
        return 1.0f;
    }
    const float byWidth = static_cast<float>(screen.width) / referenceResolution.x;
    const float byHeight = static_cast<float>(screen.height) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended in log space, so that halfway between doubling the width and
    // halving the height is no change at all.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logScale = std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match;
    return std::exp2(logScale);
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(GetWorld().Screen());
}

} // namespace Engine::UI
