#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class World;
namespace UI {
class Selectable;
}
} // namespace Engine

namespace Game {

/// What a finger could touch now, as scripted runs and the browser test
/// look for it (game pixels, from the bottom-left corner).

struct OnScreenObject {
    const Engine::GameObject* object = nullptr;
    Engine::Rect rect;
};

/// The first object called `name`, depth-first from the roots, that is
/// active and on the screen (has an area), with its rectangle; nullopt if
/// none.
std::optional<OnScreenObject> FindOnScreen(const Engine::World& world, const std::string& name);

/// Where the catchables in play are drawn now, for those in view; the touch
/// test of the next frame looks there. Fills `inView` (cleared first; its
/// room is reused, so a paw every frame allocates nothing).
void CatchablesInView(const Engine::World& world, std::vector<Engine::Vector2>& inView);

/// The catchables in view, in the same order, less those a control (the
/// pause button) covers. Fills `reach` as CatchablesInView does.
void CatchablesInReach(const Engine::World& world, std::vector<Engine::Vector2>& reach);

/// The rectangles of the controls a finger reaches now (buttons, sliders,
/// switches: shown, and not under a pop-up's shade), in the order they
/// were made. Fills `controls` (cleared first).
void ControlsInView(const Engine::World& world, std::vector<Engine::Rect>& controls);

/// A control on the screen that a finger could use now (shown and
/// interactable), as a check of the layout sees it.
struct OnScreenControl {
    /// What a tap in the middle of the control's hit area reaches.
    enum class Reach {
        Itself,
        /// Another control covers it: a fault of the layout.
        AnotherControl,
        /// A pop-up's shade (or nothing): the control waits under a pop-up.
        NoControl,
    };
    const Engine::UI::Selectable* control = nullptr;
    /// Where a finger reaches it: the bounds of its pictures that take taps.
    Engine::Rect hitArea;
    Reach reach = Reach::NoControl;
};

/// Every control on the screen that a finger could use now, in drawing
/// order. Fills `controls` (cleared first).
void ControlsOnScreen(const Engine::World& world, std::vector<OnScreenControl>& controls);

} // namespace Game
