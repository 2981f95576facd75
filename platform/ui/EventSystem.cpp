/*
 * Turns each frame's touches into presses on controls and passes keys to the focused input field.
 * A press is kept per finger from Began to Ended, and the control's own press count rises and
 * falls with it, so each way a press can end must go through Release once. Focus is taken when a
 * finger lifts from a field that then reports itself focused, and given up when a touch begins
 * elsewhere.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Engine::UI {

Selectable* EventSystem::ControlAt(const World& world, Vector2 screenPosition) {
    const Graphic* hit = TopmostRaycastTarget(world, screenPosition);
    return hit ? ControlOf(*hit) : nullptr;
}

Selectable* EventSystem::ControlOf(const Graphic& picture) {
    for (const Transform* node = &picture.GetTransform(); node; node = node->Parent()) {
        const GameObject& object = node->GetGameObject();
        // A disabled control is passed over, and the search goes on to one further up.
        if (auto* control = object.GetComponent<Selectable>(); control && control->IsEnabled()) {
            return control;
        }
        // Checked after the control, so a control on the canvas object itself still counts, while
        // nothing above it does.
        if (object.GetComponent<Canvas>()) {
            break;
        }
    }
    return nullptr;
}

void EventSystem::OnFrame() {
    // A finger that ends in this frame is still among the touches, so its press survives this step
    // and is completed by Ended.
    DropFingersThatLeft();
    for (const Touch& touch : Input().Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began:
            Began(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved:
            Moved(touch.fingerId, touch.position);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            Ended(touch.fingerId, touch.position);
            break;
        }
    }
    // Keys come after touches, so a tap that moves the focus away takes effect before a key
    // pressed in the same frame.
    HandleKeys();
}

void EventSystem::Began(int fingerId, Vector2 position) {
    Selectable* control = ControlAt(GetWorld(), position);
    // Comes before the interactable check, so a tap on empty space or on a control that is not
    // interactable ends the edit as well.
    ChangeFocus(control);
    if (!control || !control->IsInteractable()) {
        return;
    }
    // A count rather than a flag: with two fingers on one control, lifting the first leaves it at
    // 1.
    ++control->pressCount_;
    presses_.push_back({fingerId, control});
    control->OnPointerDown(position);
}

void EventSystem::Moved(int fingerId, Vector2 position) {
    for (const Press& press : presses_) {
        Selectable* target = press.target.Get();
        if (press.fingerId == fingerId && target && target->IsInteractable()) {
            target->OnPointerDrag(position);
        }
    }
}

void EventSystem::Ended(int fingerId, Vector2 position) {
    const auto it =
        std::find_if(presses_.begin(), presses_.end(), [&](const Press& press) { return press.fingerId == fingerId; });
    if (it == presses_.end()) {
        return;
    }
    // Copied because the erase invalidates the entry. The press is gone before OnPointerUp runs,
    // so if that call leads to OnDisabled, this finger is not released twice.
    const Ref<Selectable> target = it->target;
    presses_.erase(it);
    Selectable* control = target.Get();
    if (!control) {
        return;
    }
    Release(*control);
    // A control that stopped being interactable during the press still hears that the finger came
    // up, but with overThis false.
    const bool overThis = control->IsInteractable() && ControlAt(GetWorld(), position) == control;
    control->OnPointerUp(position, overThis);
    if (auto* field = dynamic_cast<InputField*>(control); field && field->IsFocused()) {
        focused_ = field;
    }
}

void EventSystem::DropFingersThatLeft() {
    // A finger always reports its end; this covers a backend that lost one
    // (a window losing focus) so that no control stays pressed for good.
    const std::vector<Touch>& touches = Input().Touches();
    std::erase_if(presses_, [&](const Press& press) {
        const bool stillThere = std::any_of(touches.begin(), touches.end(),
                                            [&](const Touch& touch) { return touch.fingerId == press.fingerId; });
        if (!stillThere) {
            if (Selectable* control = press.target.Get()) {
                Release(*control);
            }
        }
        return !stillThere;
    });
}

void EventSystem::HandleKeys() {
    InputField* field = focused_.Get();
    if (!field) {
        return;
    }
    if (!field->IsFocused() || !field->IsInteractable()) {
        focused_.Reset();
        return;
    }
    if (Input().GetKeyDown(KeyCode::Backspace)) {
        field->Backspace();
    }
    if (Input().GetKeyDown(KeyCode::Return)) {
        field->EndEdit();
        focused_.Reset();
    }
}

void EventSystem::ChangeFocus(Selectable* tapped) {
    InputField* field = focused_.Get();
    if (field && field != tapped) {
        field->EndEdit();
        focused_.Reset();
    }
}

void EventSystem::TypeText(std::string_view typed) {
    if (InputField* field = focused_.Get()) {
        field->Type(typed);
    }
}

void EventSystem::OnDisabled() {
    // Takes back the press counts without calling OnPointerUp, so the presses end without
    // completing a tap.
    for (const Press& press : presses_) {
        if (Selectable* control = press.target.Get()) {
            Release(*control);
        }
    }
    presses_.clear();
}

void EventSystem::Release(Selectable& target) {
    target.pressCount_ = std::max(0, target.pressCount_ - 1);
}

} // namespace Engine::UI
