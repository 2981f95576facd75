/*
 * Translates SDL events into key presses, typed text, a close request and touches in game
 * coordinates. Mouse and fingers share one path: Press gives a pointer an id and adds it to down_,
 * Move and Release find it there by its SDL identity. A pointer missing from down_ is ignored, so
 * touches_ gets moves and releases only for a press it was told of.
 */
#include "platform/sdl/InputTranslator.h"

#include "platform/sdl/Window.h"

#include <algorithm>

namespace Engine::Sdl {

std::optional<KeyCode> InputTranslator::KeyFor(SDL_Keycode key, Uint16 modifiers) {
    // Tested before the switch because the modifier decides; Q without Ctrl has no key of its own
    // and gives nullopt.
    if (key == SDLK_q && (modifiers & KMOD_CTRL) != 0) {
        return KeyCode::CtrlQ;
    }
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_o:
        return KeyCode::O;
    case SDLK_p:
        return KeyCode::P;
    case SDLK_s:
        return KeyCode::S;
    default:
        return std::nullopt;
    }
}

void InputTranslator::Handle(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            closeRequested_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release events may go to another window once focus is gone, which would leave
            // touches held down.
            ReleaseAll();
        }
        break;
    case SDL_KEYDOWN:
        // Holding a key makes SDL repeat the event; only the first one counts as a press.
        if (event.key.repeat == 0) {
            if (const auto key = KeyFor(event.key.keysym.sym, event.key.keysym.mod)) {
                touches_.PressKey(*key);
            }
        }
        break;
    case SDL_TEXTINPUT:
        typed_ += event.text.text;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break; // made up from the mouse, which is handled itself
        }
        const SDL_TouchFingerEvent& finger = event.tfinger;
        const Vector2 position = window.NormalizedToGame(finger.x, finger.y);
        if (event.type == SDL_FINGERDOWN) {
            // The trailing 0 is a placeholder: Press sets the real id.
            Press({false, finger.touchId, finger.fingerId, 0}, position, window);
        } else if (event.type == SDL_FINGERMOTION) {
            Move(false, finger.touchId, finger.fingerId, position, window);
        } else {
            // The lift may come at a new position, so the touch is moved there before it ends.
            Move(false, finger.touchId, finger.fingerId, position, window);
            Release(false, finger.touchId, finger.fingerId);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other mouse buttons are dropped here too, both down and up, so they cannot end a
        // left-button drag.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            break; // made up from a finger, which is handled itself
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            Press({true, 0, 0, 0},
                  window.PointToGame(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), window);
        } else {
            Move(true, 0, 0, window.PointToGame(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                 window);
            Release(true, 0, 0);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Move(true, 0, 0, window.PointToGame(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                 window);
        }
        break;
    default:
        break;
    }
}

std::vector<InputTranslator::Pointer>::iterator InputTranslator::Find(bool mouse, SDL_TouchID device,
                                                                      SDL_FingerID finger) {
    return std::find_if(down_.begin(), down_.end(), [&](const Pointer& pointer) {
        // There is a single mouse pointer, so device and finger are compared for touches only: a
        // finger id is meaningful only together with its device.
        return pointer.mouse == mouse && (mouse || (pointer.device == device && pointer.finger == finger));
    });
}

// Reuses ids from 0 up: with 0 and 2 down the next press gets 1, and with none down it gets 0. The
// loop ends because down_ is finite.
int InputTranslator::LowestFreeId() const {
    int id = 0;
    while (std::any_of(down_.begin(), down_.end(), [id](const Pointer& pointer) { return pointer.id == id; })) {
        ++id;
    }
    return id;
}

void InputTranslator::Press(const Pointer& pointer, Vector2 position, const Window& window) {
    // A press outside the game's picture is not recorded, so its later moves and release do
    // nothing, even if it slides in. A second press of a pointer already down is dropped as well,
    // which keeps one entry for each.
    if (!window.Box().Contains(position) || Find(pointer.mouse, pointer.device, pointer.finger) != down_.end()) {
        return;
    }
    Pointer pressed = pointer;
    pressed.id = LowestFreeId();
    down_.push_back(pressed);
    touches_.Press(pressed.id, position);
}

void InputTranslator::Move(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vector2 position,
                           const Window& window) {
    const auto pointer = Find(mouse, device, finger);
    if (pointer != down_.end()) {
        // A drag that began inside may leave the picture; it is held at the edge instead of being
        // lost.
        touches_.Move(pointer->id, window.Box().ClampToGame(position));
    }
}

void InputTranslator::Release(bool mouse, SDL_TouchID device, SDL_FingerID finger) {
    const auto pointer = Find(mouse, device, finger);
    if (pointer != down_.end()) {
        // Told before the erase, which invalidates the iterator the id is read from.
        touches_.Release(pointer->id);
        down_.erase(pointer);
    }
}

void InputTranslator::ReleaseAll() {
    // Leaves down_ alone while looping and clears it afterwards. A late release event for one of
    // these pointers then finds nothing and is ignored.
    for (const Pointer& pointer : down_) {
        touches_.Release(pointer.id);
    }
    down_.clear();
}

} // namespace Engine::Sdl
