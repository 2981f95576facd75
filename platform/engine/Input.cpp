/*
 * Collects press, move and release reports between frames and turns them into touches with phases.
 * Reports only set flags on a finger; TakeFrame picks a phase from them, resets them and drops the
 * fingers whose end it has reported. A released finger stays listed until then, but lookups skip
 * it, so its id can be pressed again as a new finger.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace Engine {

bool InputState::GetKeyDown(KeyCode key) const {
    return std::find(frame_.keysDown.begin(), frame_.keysDown.end(), key) != frame_.keysDown.end();
}

TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    for (Finger& finger : fingers_) {
        if (finger.id == fingerId && !finger.released) {
            return &finger;
        }
    }
    return nullptr;
}

bool TouchTracker::IsDown(int fingerId) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& finger) { return finger.id == fingerId && !finger.released; });
}

void TouchTracker::Press(int fingerId, Vector2 position) {
    // A press for a finger still down counts as a move, so an id has at most one unreleased entry.
    if (Finger* finger = Find(fingerId)) {
        finger->position = position;
        finger->moved = true;
        return;
    }
    fingers_.push_back({fingerId, position});
}

void TouchTracker::Move(int fingerId, Vector2 position) {
    if (Finger* finger = Find(fingerId)) {
        // Compared before the position is overwritten, and kept once set: x going from 5 to 9 and
        // back to 5 still reports Moved.
        finger->moved = finger->moved || !(finger->position == position);
        finger->position = position;
    }
}

void TouchTracker::Release(int fingerId) {
    if (Finger* finger = Find(fingerId)) {
        finger->released = true;
    }
}

void TouchTracker::ReleaseAll() {
    for (Finger& finger : fingers_) {
        finger.released = true;
    }
}

FrameInput TouchTracker::TakeFrame() {
    FrameInput frame;
    TakeFrame(frame);
    return frame;
}

void TouchTracker::TakeFrame(FrameInput& frame) {
    frame.keysDown.assign(keysDown_.begin(), keysDown_.end());
    keysDown_.clear();
    frame.touches.clear();
    for (Finger& finger : fingers_) {
        TouchPhase phase;
        // Tested before released, which stays set for the next call.
        if (finger.began) {
            phase = TouchPhase::Began;
        } else if (finger.released) {
            phase = TouchPhase::Ended;
        } else {
            phase = finger.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        frame.touches.push_back({finger.id, finger.position, phase});
        finger.reportedItsEnd = phase == TouchPhase::Ended;
        finger.began = false;
        finger.moved = false;
    }
    std::erase_if(fingers_, [](const Finger& finger) { return finger.reportedItsEnd; });
}

} // namespace Engine
