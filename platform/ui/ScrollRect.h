#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

/// A view onto a column taller than itself: its `content` (a child pinned
/// to the view's top edge, pivot at its top) scrolls up and down under a
/// finger dragged over the view, from its top at the view's top to its
/// lowest shown child at the view's bottom. What lies outside the view is
/// neither drawn nor taken for a tap (CollectDrawList clips to it). The
/// view takes the finger through a picture of its own that takes taps.
class ScrollRect final : public Selectable {
public:
    // Authored.
    Ref<RectTransform> content;

    /// How far the content is scrolled up, in canvas units.
    float Scrolled() const;
    /// Scrolls the content up by `units` from its top, within its reach.
    void ScrollTo(float units);
    /// How far the content can scroll: its height below the view's bottom.
    float Reach() const;

protected:
    void OnEnabled() override;
    void OnPointerDown(Vector2 screenPosition) override;
    void OnPointerDrag(Vector2 screenPosition) override;

private:
    /// Screen pixels per canvas unit of the content.
    float Scale() const;

    float fingerFrom_ = 0.0f;
    float scrolledFrom_ = 0.0f;
};

} // namespace Engine::UI
