#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

/// Clicks when a finger goes down on it and comes up over it again: once
/// per tap, however long the finger stayed.
class Button final : public Selectable {
public:
    /// Authored handlers stay; handlers attached by code can be detached
    /// and cleared.
    UiEvent<> onClick;

    /// Its click sound, then its handlers.
    void Click();

protected:
    void OnPointerUp(Vector2, bool overThis) override;
};

} // namespace Engine::UI
