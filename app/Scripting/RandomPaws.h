#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace Game {

/// A cat on the screen, for runs that play by themselves (the cat lock's
/// checks): paws at random moments, about `pawsPerSecond` a second, each
/// one of
/// - a tap (down for a frame);
/// - a rest: the paw lies still (trembling a little, now and then sliding
///   slowly) for 0.3 to 2 s, or for 2 to 10 s as often;
/// - a swipe (0.1 to 0.8 s across up to half the screen);
/// - a burst: three to eight quick taps about one spot within a second;
/// - a walk over the keyboard: one to four keys, Escape among them.
/// A paw lands anywhere, or, as often as not, on or around one of the
/// controls on the screen (`controls`: the corners of a button's square
/// too); it presses with one to three pads at once, close together, and a
/// new paw may come while others are still down. The same seed gives the
/// same paws, frame for frame, on the same screens.
class RandomPaws {
public:
    /// The pads' finger numbers: clear of the scripted tap and paw.
    static constexpr int kFirstFinger = 20;

    /// Fills its list with where the controls on the screen are now;
    /// asked only when a paw aims at one.
    using Controls = std::function<void(std::vector<Engine::Rect>&)>;

    /// What the cat did so far.
    struct Figures {
        int paws = 0;
        /// Rests of 2 s or more.
        int longRests = 0;
        /// Of those, on or around a control.
        int longRestsOnControls = 0;
        int bursts = 0;
        int swipes = 0;
        int keys = 0;
        /// Paws with two or three pads.
        int severalPads = 0;
    };

    RandomPaws(Engine::TouchTracker& touches, Engine::ScreenSize screen, std::uint64_t seed, Controls controls = {});

    void Start(double pawsPerSecond, double now);
    /// No new paws; those down are lifted at the next Step.
    void Stop();
    /// Before each frame that starts at `now`: puts down the paws that are
    /// due, moves the ones down, lifts the ones that are over.
    void Step(double now);

    int Paws() const { return figures_.paws; }
    const Figures& Counts() const { return figures_; }

private:
    enum class Kind { Tap, Rest, Swipe, Burst, Keys };
    struct Paw {
        Kind kind = Kind::Tap;
        double start = 0.0;
        double end = 0.0;
        Engine::Vector2 from;
        Engine::Vector2 to;
        std::vector<Engine::Vector2> pads; // offsets from the paw's place
        std::vector<int> fingers;
    };
    /// A tap of a burst or a key of a walk, still to come.
    struct Later {
        double at = 0.0;
        Engine::Vector2 place;
        bool key = false;
    };

    void PutDown(double now);
    /// One paw of `kind` pressed at `place` now, lasting until `end`.
    Paw& Press(Kind kind, Engine::Vector2 place, double now, double end);
    void PressKey();
    /// Anywhere, or on or around a control; `onControl` says which.
    Engine::Vector2 Place(bool& onControl);
    Engine::Vector2 Anywhere();
    Engine::Vector2 OnScreen(Engine::Vector2 point) const;
    int FreeFinger() const;
    double Uniform(double low, double high);
    bool Chance(double probability) { return Uniform(0.0, 1.0) < probability; }

    Engine::TouchTracker& touches_;
    Engine::ScreenSize screen_;
    std::mt19937_64 random_;
    Controls controls_;
    std::vector<Engine::Rect> shown_;
    std::vector<Paw> down_;
    std::vector<Later> later_;
    double pawsPerSecond_ = 0.0;
    double nextPaw_ = 0.0;
    bool stopping_ = false;
    Figures figures_;
};

} // namespace Game
