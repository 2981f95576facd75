#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"

namespace Engine {
class World;
}

namespace Engine::Headless {

/// The test backend: a manual clock (each frame's delta is chosen by the
/// caller), scripted touches and keys, and no drawing. The screen size is
/// the World's own, fixed when it was made. Every scene it runs gets the
/// provided device services bound, as on the desktop.
class HeadlessRunner {
public:
    explicit HeadlessRunner(World& world);

    World& GetWorld() const { return world_; }
    TouchTracker& Touches() { return touches_; }

    /// Runs one frame whose real delta is `deltaSeconds`.
    void Step(float deltaSeconds);
    void StepFrames(int frames, float deltaSeconds);
    /// Runs frames of `deltaSeconds` until at least `seconds` of real time passed.
    void StepSeconds(double seconds, float deltaSeconds);

    /// Finger down for one frame and up in the next, at a screen position.
    void Tap(Vector2 screenPosition, float deltaSeconds, int fingerId = 0);

private:
    World& world_;
    TouchTracker touches_;
};

} // namespace Engine::Headless
