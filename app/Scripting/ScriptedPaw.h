#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"

#include <optional>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

/// A cat for runs that play by themselves (the scripted start-up, the demo,
/// scripts): it puts a paw on a catchable that it can see on the screen and
/// that no button covers, and lifts it before the next frame.
class ScriptedPaw {
public:
    static constexpr int kFinger = 8; // clear of the fingers a real screen reports first

    ScriptedPaw(Engine::World& world, Engine::TouchTracker& touches) : world_(world), touches_(touches) {}

    /// Puts the paw down for the frame about to run on a catchable in view,
    /// where it is drawn now; where, or nothing when none is in reach.
    std::optional<Engine::Vector2> Pounce();
    /// Lifts the paw put down for the last frame (call before every frame).
    void Lift();
    int Taps() const { return taps_; }

private:
    Engine::World& world_;
    Engine::TouchTracker& touches_;
    int taps_ = 0;
    std::vector<Engine::Vector2> inView_; // reused from pounce to pounce
};

} // namespace Game
