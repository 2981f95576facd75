#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class Image;
class RectTransform;

/// A value between `minValue` and `maxValue`, set by code or by a finger:
/// a press sets the value under the finger and a drag follows it (left is
/// `minValue`, right `maxValue`, across the slider's own rectangle; on a
/// right-to-left canvas the other way round, its fill and handle mirrored
/// with it).
///
/// What shows where it stands follows every change of the value and every
/// enabling: a fill rect (anchored from the left edge to the value), or a
/// fill image (a Filled image over the whole track whose fill amount is the
/// value, so that its picture is cropped rather than squashed), and a handle
/// (anchored at the value).
class Slider final : public Selectable {
public:
    // Authored.
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Values are rounded to whole numbers (halves to even).
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<Image> fillImage;
    Ref<RectTransform> handleRect;

    /// Raised with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps to the range (and rounds for whole numbers), then raises
    /// onValueChanged if the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// Where the value stands in the range, 0..1.
    float NormalizedValue() const;

protected:
    void OnEnabled() override;
    void OnPointerDown(Vector2 screenPosition) override;
    void OnPointerDrag(Vector2 screenPosition) override;

private:
    float Constrain(float value) const;
    void FollowFinger(Vector2 screenPosition);
    void UpdateVisuals();

    float value_ = 0.0f;
};

} // namespace Engine::UI
