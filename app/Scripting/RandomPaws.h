#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Game {

/// A cat on the screen, for runs that play by themselves (the cat lock's
/// checks): paws at random moments, about `pawsPerSecond` a second, each
/// anywhere on the screen and one of a tap (down for a frame), a hold (the
/// paw rests 0.3 to 3 s, creeping a little) or a swipe (0.1 to 0.5 s across
/// up to half the screen); a paw presses with one to three pads at once,
/// close together, and a new paw may come while others are still down. The
/// same seed gives the same paws, frame for frame.
class RandomPaws {
public:
    /// The pads' finger numbers: clear of the scripted tap and paw.
    static constexpr int kFirstFinger = 20;

    RandomPaws(Engine::TouchTracker& touches, Engine::ScreenSize screen, std::uint64_t seed);

    void Start(double pawsPerSecond, double now);
    /// No new paws; those down are lifted at the next Step.
    void Stop();
    /// Before each frame that starts at `now`: puts down the paws that are
    /// due, moves the ones down, lifts the ones that are over.
    void Step(double now);

    int Paws() const { return paws_; }

private:
    enum class Kind { Tap, Hold, Swipe };
    struct Paw {
        Kind kind;
        double start;
        double end;
        Engine::Vector2 from;
        Engine::Vector2 to;
        std::vector<Engine::Vector2> pads; // offsets from the paw's place
        std::vector<int> fingers;
    };

    void PutDown(double now);
    Engine::Vector2 Anywhere();
    Engine::Vector2 OnScreen(Engine::Vector2 point) const;
    int FreeFinger() const;
    double Uniform(double low, double high);

    Engine::TouchTracker& touches_;
    Engine::ScreenSize screen_;
    std::mt19937_64 random_;
    std::vector<Paw> down_;
    double pawsPerSecond_ = 0.0;
    double nextPaw_ = 0.0;
    bool stopping_ = false;
    int paws_ = 0;
};

} // namespace Game
