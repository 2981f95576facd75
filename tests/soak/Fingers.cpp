/*
 * Turns gestures into press, move and release calls on the touch tracker. Gesture only queues a
 * stroke; BeforeFrame then advances each one by a step and drops it on release.
 */
#include "tests/soak/Fingers.h"

#include <algorithm>

namespace Testing::Soak {

void Fingers::Gesture(int finger, Engine::Vector2 from, Engine::Vector2 to, int frames) {
    // A finger has one stroke at a time; a second request is ignored.
    if (!IsBusy(finger)) {
        gestures_.push_back({finger, from, to, std::max(frames, 1)});
    }
}

bool Fingers::IsBusy(int finger) const {
    return std::any_of(gestures_.begin(), gestures_.end(), [finger](const Stroke& s) { return s.finger == finger; });
}

void Fingers::BeforeFrame() {
    std::erase_if(gestures_, [this](Stroke& stroke) { return !Advance(stroke); });
}

bool Fingers::Advance(Stroke& stroke) {
    // A stroke of n frames takes n + 1 calls, the last one being the release.
    if (stroke.done == stroke.frames) {
        touches_.Release(stroke.finger);
        return false;
    }
    if (stroke.done == 0) {
        touches_.Press(stroke.finger, stroke.from);
    } else if (stroke.from.x != stroke.to.x || stroke.from.y != stroke.to.y) {
        // With 5 frames, t runs 0.25, 0.5, 0.75, 1, so the finger reaches its end before lifting.
        const float t =
            static_cast<float>(stroke.done) / static_cast<float>(stroke.frames - 1 > 0 ? stroke.frames - 1 : 1);
        touches_.Move(stroke.finger, {stroke.from.x + (stroke.to.x - stroke.from.x) * t,
                                      stroke.from.y + (stroke.to.y - stroke.from.y) * t});
    }
    ++stroke.done;
    return true;
}

} // namespace Testing::Soak
