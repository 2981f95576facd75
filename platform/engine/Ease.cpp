/*
 * Maps linear progress to eased progress; t is not clamped.
 */
#include "platform/engine/Ease.h"

namespace Engine {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // Both halves meet at t = 0.5, where each gives 0.5.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    }
    return t;
}

} // namespace Engine
