/*
 * Chooses a control's tint and the graphic that takes it, and plays its click.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

namespace Engine::UI {

Color Selectable::StateTint() const {
    // Checked before the press, so a control switched off under a finger shows as disabled.
    if (!interactable) {
        return colors.disabledColor;
    }
    return IsPressed() ? colors.pressedColor : colors.normalColor;
}

void Selectable::PlayClickSound() {
    GetWorld().Audio().Play(clickSound);
}

const Graphic* Selectable::TargetGraphic() const {
    // The explicit reference wins over the object's own graphic.
    if (const Graphic* target = targetGraphic.Get()) {
        return target;
    }
    return GetGameObject().GetComponent<Graphic>();
}

} // namespace Engine::UI
