#pragma once

#include "platform/engine/Input.h"

#include <SDL.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Sdl {

class Window;

/// Turns SDL's events into the game's input: fingers (and a held left
/// mouse button) become touches in game pixels, keys become key presses.
/// Touches use small ids, the lowest free one for each new finger, as a
/// phone reports them. SDL makes mouse events from fingers and may make
/// finger events from the mouse; those copies are dropped, so one press is
/// one touch. A touch that begins on the bars beside the game's picture is
/// ignored; one that slides onto them stays on the picture's edge. Closing
/// the window is a request the application answers (CloseRequested).
class InputTranslator {
public:
    explicit InputTranslator(TouchTracker& touches) : touches_(touches) {}

    void Handle(const SDL_Event& event, const Window& window);
    /// The window's close button was clicked (or the system asked the game
    /// to end) since the last call.
    bool TakeCloseRequest() { return std::exchange(closeRequested_, false); }
    /// Lifts every finger (the window lost focus: their releases will not come).
    void ReleaseAll();
    /// The text typed since the last call (UTF-8), for a focused text field.
    std::string TakeTypedText() { return std::exchange(typed_, {}); }
    /// A close request or typed text waits to be taken.
    bool HasNews() const { return closeRequested_ || !typed_.empty(); }

    /// The game's key for an SDL key with its modifiers, if it has one.
    static std::optional<KeyCode> KeyFor(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

private:
    struct Pointer {
        bool mouse = false;
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
    };

    void Press(const Pointer& pointer, Vector2 position, const Window& window);
    void Move(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vector2 position, const Window& window);
    void Release(bool mouse, SDL_TouchID device, SDL_FingerID finger);
    std::vector<Pointer>::iterator Find(bool mouse, SDL_TouchID device, SDL_FingerID finger);
    int LowestFreeId() const;

    TouchTracker& touches_;
    std::vector<Pointer> down_;
    std::string typed_;
    bool closeRequested_ = false;
};

} // namespace Engine::Sdl
