#include "platform/ui/Button.h"

namespace Engine::UI {

void Button::Click() {
    PlayClickSound();
    onClick.Invoke();
}

void Button::OnPointerUp(Vector2, bool overThis) {
    if (overThis) {
        Click();
    }
}

} // namespace Engine::UI
