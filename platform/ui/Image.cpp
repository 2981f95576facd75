/*
 * Limits a Filled image's amount to 0..1; other types, Radial included, count as whole.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

float Image::VisibleFraction() const {
    return type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

} // namespace Engine::UI
