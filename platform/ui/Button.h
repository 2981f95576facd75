#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class HoldToActivate;

/// Clicks when a finger goes down on it and comes up over it again: once
/// per tap, however long the finger stayed. With a HoldToActivate on its
/// object that is required, a hold makes it click instead.
class Button final : public Selectable {
public:
    /// Authored handlers stay; handlers attached by code can be detached
    /// and cleared.
    UiEvent<> onClick;

    /// Its click sound, then its handlers.
    void Click();

protected:
    void OnPointerDown(Vector2 screenPosition) override;
    void OnPointerDrag(Vector2 screenPosition) override;
    void OnPointerUp(Vector2, bool overThis) override;

private:
    /// The hold that stands for a tap, if one is required now.
    HoldToActivate* RequiredHold() const;
};

} // namespace Engine::UI
