#include "platform/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerUp(Vector2, bool overThis) {
    if (overThis) {
        onClick.Invoke();
    }
}

} // namespace Engine::UI
