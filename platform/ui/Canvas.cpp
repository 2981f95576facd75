/*
 * Works out how many screen pixels one canvas unit takes: it picks the reference resolution,
 * upright or turned, and then weighs the screen's width and height against it.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

Vector2 Canvas::ReferenceFor(ScreenSize screen) const {
    const bool landscapeScreen = screen.width > screen.height;
    const bool landscapeReference = referenceResolution.x > referenceResolution.y;
    // Equal sides count as not landscape, so a 1000 by 1000 screen leaves a 1080 by 1920 reference
    // unturned.
    if (turnsWithScreen && landscapeScreen != landscapeReference) {
        return {referenceResolution.y, referenceResolution.x};
    }
    return referenceResolution;
}

float Canvas::ScaleFactor(ScreenSize screen) const {
    const Vector2 reference = ReferenceFor(screen);
    // Keeps zero out of the divisions and the logarithms below.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.width <= 0 || screen.height <= 0) {
        return 1.0f;
    }
    const float byWidth = static_cast<float>(screen.width) / reference.x;
    const float byHeight = static_cast<float>(screen.height) / reference.y;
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
    // For byWidth 2, byHeight 0.5 and match 0.5 this gives 0.5 - 0.5 = 0, so a scale of 1, where a
    // plain average would give 1.25.
    const float logScale = std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match;
    return std::exp2(logScale);
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(GetWorld().Screen());
}

} // namespace Engine::UI
