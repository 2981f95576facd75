/*
 * Drives a `World` frame by frame from test code, passing it the touches gathered since the last
 * frame.
 */
#include "platform/headless/HeadlessRunner.h"

#include "platform/engine/World.h"
#include "platform/services/ScreenServices.h"

namespace Engine::Headless {

HeadlessRunner::HeadlessRunner(World& world) : world_(world) {
    world_.SetSceneBindings(Services::BindScreenServices);
}

void HeadlessRunner::Step(float deltaSeconds) {
    world_.RunFrame(deltaSeconds, touches_.TakeFrame());
}

void HeadlessRunner::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaSeconds);
    }
}

void HeadlessRunner::StepSeconds(double seconds, float deltaSeconds) {
    // The end is measured from the current clock, and the last frame may overshoot: 1 second in
    // steps of 0.3 takes four frames. `deltaSeconds` must be positive for the clock to get there.
    const double end = world_.Time().UnscaledTime() + seconds;
    while (world_.Time().UnscaledTime() < end) {
        Step(deltaSeconds);
    }
}

void HeadlessRunner::Tap(Vector2 screenPosition, float deltaSeconds, int fingerId) {
    touches_.Press(fingerId, screenPosition);
    // Press and release need a frame each, so a tap advances the clock by twice `deltaSeconds`.
    Step(deltaSeconds);
    touches_.Release(fingerId);
    Step(deltaSeconds);
}

} // namespace Engine::Headless
