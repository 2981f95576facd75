#pragma once

#include "platform/engine/Vector2.h"
#include "tests/soak/Fingers.h"

#include <random>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Engine::UI {
class Selectable;
}

namespace Testing::Soak {

/// The player's hand: taps the controls the screen shows, by name, where
/// the layout puts them, and only when a finger there would reach them
/// (nothing covers them); a button the cat lock guards is held until its
/// ring is full, as its owner does, and then the owner gate's dots are
/// tapped in turn. Slides sliders by pressing at the value wanted.
class Hand {
public:
    static constexpr int kFinger = 9; // clear of the cat's paws

    /// `frameSeconds`: the real time each frame of the session lasts.
    Hand(Engine::World& world, Fingers& fingers, float frameSeconds)
        : world_(world), fingers_(fingers), frameSeconds_(frameSeconds) {}

    /// The shown control of that name that a finger at its middle reaches,
    /// interactable or not; nullptr when there is none.
    Engine::UI::Selectable* Reachable(const std::string& name) const;
    bool CanTap(const std::string& name) const;
    /// Taps the control; false when it cannot be reached or takes no tap now.
    bool Tap(const std::string& name);
    /// Taps one of the controls of that name, as it falls (the tiles of the levels).
    bool TapAny(const std::string& name, std::mt19937& random);
    /// Presses the slider of that name at `value` and drags a little along
    /// it, as a finger sets a value; false when it cannot be reached.
    bool Slide(const std::string& name, float value);
    bool IsBusy() const { return fingers_.IsBusy(kFinger); }
    /// While the owner gate asks, taps its next dot; false when it does not ask.
    bool AnswerGate();

private:
    /// The shown controls of that name that a finger at their middle reaches.
    std::vector<Engine::UI::Selectable*> AllReachable(const std::string& name) const;
    /// The reachable control of that name when it takes a tap now; nullptr otherwise.
    Engine::UI::Selectable* Tappable(const std::string& name) const;
    void TapAt(const Engine::UI::Selectable& control);

    Engine::World& world_;
    Fingers& fingers_;
    float frameSeconds_;
};

} // namespace Testing::Soak
