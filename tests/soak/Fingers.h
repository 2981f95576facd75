#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"

#include <vector>

namespace Testing::Soak {

/// Fingers on the headless screen, each following its gesture frame by
/// frame: down where it starts, along its way, and up once its frames are
/// over (a tap is a gesture of one frame, a hold one that stays put).
class Fingers {
public:
    explicit Fingers(Engine::TouchTracker& touches) : touches_(touches) {}

    /// Down at `from` for `frames` frames, moving evenly to `to`, then up.
    void Gesture(int finger, Engine::Vector2 from, Engine::Vector2 to, int frames);
    void Tap(int finger, Engine::Vector2 at) { Gesture(finger, at, at, 1); }

    bool IsBusy(int finger) const;
    int BusyCount() const { return static_cast<int>(gestures_.size()); }

    /// Moves every gesture on by one frame; call before each frame.
    void BeforeFrame();

private:
    struct Stroke {
        int finger;
        Engine::Vector2 from;
        Engine::Vector2 to;
        int frames;
        int done = 0;
    };

    /// Plays one frame of the stroke; false once it is over.
    bool Advance(Stroke& stroke);

    Engine::TouchTracker& touches_;
    std::vector<Stroke> gestures_;
};

} // namespace Testing::Soak
