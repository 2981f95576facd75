#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock of a World. The delta of a frame is the real time since
/// the previous frame times the time scale; it is fixed for the whole frame,
/// so a change of the time scale shows from the next frame on.
class Clock {
public:
    /// Seconds of game time this frame (0 while the time scale is 0).
    float DeltaTime() const { return deltaTime_; }
    /// Real seconds this frame, whatever the time scale.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Seconds of game time since the world started.
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    /// Frames run so far; the first frame is 1.
    std::int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    /// 1 is normal speed, 0 stops game time (negative values count as 0).
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    /// Frames per second the backend aims for; 0 or less means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// Real time that passed between frames while nothing ran (a still
    /// screen): the clocks move on, the frame's deltas stay as they were.
    void PassTime(double realSeconds) {
        gameTime_ += realSeconds * timeScale_;
        unscaledTime_ += realSeconds;
    }

    /// Starts the next frame; called by the frame loop only.
    void Advance(float realDeltaSeconds) {
        unscaledDeltaTime_ = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        gameTime_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
};

} // namespace Engine
