/*
 * Turns a finger's position or a value set by code into a constrained value, and moves the fill
 * and handle to match. Both ways in meet in SetValue, which stores and redraws before it notifies,
 * so a listener already finds the new value in place.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

float Slider::Constrain(float value) const {
    // The limits may be authored in reverse, while std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float constrained = std::clamp(value, low, high);
    if (wholeNumbers) {
        constrained = RoundHalfToEven(constrained);
    }
    return constrained;
}

void Slider::SetValue(float value) {
    const float previous = value_;
    SetValueWithoutNotify(value);
    // Compared after constraining, so a drag that rounds to the same whole number raises nothing.
    if (value_ != previous) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) {
        return 0.0f;
    }
    // This works for a reversed range too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnEnabled() {
    // Fits the stored value to the authored limits without raising onValueChanged.
    value_ = Constrain(value_);
    UpdateVisuals();
}

void Slider::OnPointerDown(Vector2 screenPosition) {
    FollowFinger(screenPosition);
}
void Slider::OnPointerDrag(Vector2 screenPosition) {
    FollowFinger(screenPosition);
}

void Slider::FollowFinger(Vector2 screenPosition) {
    const std::optional<Placement> placement = PlacementOf(GetGameObject());
    const Rect rect = placement ? placement->ScreenRect() : Rect{};
    // A missing placement gives an empty rectangle and leaves here, before placement is
    // dereferenced below.
    if (rect.width <= 0.0f) {
        return;
    }
    const float fromLeft = std::clamp((screenPosition.x - rect.x) / rect.width, 0.0f, 1.0f);
    // Read from the right, it runs from the right: its fill and handle follow.
    const float along = placement->mirrored ? 1.0f - fromLeft : fromLeft;
    // On a track from x 100, 200 wide, a finger at 150 gives 0.25, or 0.75 when mirrored; over
    // 0..10 that is 2.5 or 7.5.
    SetValue(minValue + along * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const float along = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = along;
    }
    if (Image* fill = fillImage.Get()) {
        fill->type = Image::Type::Filled;
        fill->fillAmount = along;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = along;
        handle->anchorMax.x = along;
    }
}

} // namespace Engine::UI
