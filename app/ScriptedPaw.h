#pragma once

namespace Engine::Headless {
class HeadlessRunner;
}

namespace Game {

/// A cat for runs without a window: every few frames it puts a paw on a
/// catchable that it can see on the screen (and that no button covers), and
/// lifts it the frame after.
class ScriptedPaw {
public:
    explicit ScriptedPaw(Engine::Headless::HeadlessRunner& runner, int framesBetweenTaps = 12)
        : runner_(runner), framesBetweenTaps_(framesBetweenTaps) {}

    /// Runs one frame, pawing or lifting first.
    void Step(float deltaSeconds);
    int Taps() const { return taps_; }

private:
    Engine::Headless::HeadlessRunner& runner_;
    int framesBetweenTaps_;
    int frame_ = 0;
    int taps_ = 0;
};

} // namespace Game
