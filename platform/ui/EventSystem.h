#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

#include <string_view>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class Graphic;
class InputField;
class Selectable;

/// Hands the frame's touches to the UI controls, in its per-frame step.
///
/// A touch that begins over a control (the topmost raycast target under
/// it, and the nearest control up from there) starts a press on it when it
/// is interactable; the press follows the finger (a slider's value) and,
/// when the finger comes up over the same control, still interactable,
/// completes a tap (a button clicks once). A touch that begins over a
/// blocking panel or a control that is not interactable starts nothing.
/// Every finger presses on its own. The mouse needs nothing more: the
/// backend turns a held button into a touch.
///
/// Touches are only read, never consumed: the game's own components (the
/// catchables) still see every one of them.
class EventSystem final : public Component {
public:
    EventSystem() { SetAnimated(false); } // its step answers the frame's input alone
    /// The control a tap at `screenPosition` would reach, interactable or
    /// not, or nullptr (nothing there, or a blocking panel).
    static Selectable* ControlAt(const World& world, Vector2 screenPosition);
    /// The control a tap on `picture` reaches: the nearest enabled one up
    /// from it within its canvas, or nullptr (a blocking panel).
    static Selectable* ControlOf(const Graphic& picture);

    /// Text typed on a keyboard, for the focused input field (backends).
    void TypeText(std::string_view typed);
    InputField* FocusedInputField() const { return focused_.Get(); }

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    struct Press {
        int fingerId;
        Ref<Selectable> target;
    };

    void Began(int fingerId, Vector2 position);
    void Moved(int fingerId, Vector2 position);
    void Ended(int fingerId, Vector2 position);
    void DropFingersThatLeft();
    void HandleKeys();
    void ChangeFocus(Selectable* tapped);
    static void Release(Selectable& target);

    std::vector<Press> presses_;
    Ref<InputField> focused_;
};

} // namespace Engine::UI
