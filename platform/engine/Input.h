#pragma once

#include "platform/engine/Vector2.h"

#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger (or the held mouse button) on the screen, in screen pixels
/// with the origin at the bottom-left corner and y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The keys the game knows; CtrlQ is the chord Ctrl+Q (the desktop's "quit").
enum class KeyCode { Escape, Space, Return, Backspace, O, P, S, CtrlQ };

/// What the backend saw since the previous frame.
struct FrameInput {
    std::vector<Touch> touches;
    std::vector<KeyCode> keysDown;
};

/// The input of the current frame, a snapshot taken at the frame's start.
/// A touch that ends is still listed, with phase Ended, in its last frame.
class InputState {
public:
    int TouchCount() const { return static_cast<int>(frame_.touches.size()); }
    const Touch& GetTouch(int index) const { return frame_.touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& Touches() const { return frame_.touches; }
    /// The key went down in this frame.
    bool GetKeyDown(KeyCode key) const;

    /// Copied into the vectors of the previous frame, so steady input
    /// allocates nothing.
    void Apply(const FrameInput& frame) {
        frame_.touches.assign(frame.touches.begin(), frame.touches.end());
        frame_.keysDown.assign(frame.keysDown.begin(), frame.keysDown.end());
    }

private:
    FrameInput frame_;
};

/// Turns press / move / release reports into per-frame touches with their
/// phases. Shared by the backends, which feed it from their own events.
class TouchTracker {
public:
    void Press(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Release(int fingerId);
    void ReleaseAll();
    void PressKey(KeyCode key) { keysDown_.push_back(key); }

    /// The touches for the frame about to run. A finger pressed and released
    /// between two frames is still seen: Began in one frame, Ended in the next.
    FrameInput TakeFrame();
    /// The same into `frame`, whose vectors are reused (a backend keeps one).
    void TakeFrame(FrameInput& frame);

    bool IsDown(int fingerId) const;
    /// A finger is down, or a press, release or key waits for the next frame.
    bool HasInput() const { return !fingers_.empty() || !keysDown_.empty(); }

private:
    struct Finger {
        int id;
        Vector2 position;
        bool began = true; // not yet reported
        bool moved = false;
        bool released = false;
        bool reportedItsEnd = false;
    };
    Finger* Find(int fingerId);

    std::vector<Finger> fingers_;
    std::vector<KeyCode> keysDown_;
};

} // namespace Engine
