#pragma once

#include "platform/engine/Vector2.h"
#include "tests/soak/Fingers.h"

#include <optional>
#include <random>
#include <vector>

namespace Engine {
class World;
}

namespace Testing::Soak {

/// A cat at the screen: now and then a paw comes down, most often on a
/// catchable it sees, otherwise anywhere (buttons included): a tap, a paw
/// held still, or a swipe, with up to four paws down at once.
class CatPaws {
public:
    static constexpr int kPaws = 4; // fingers 0 to 3

    struct Figures {
        int taps = 0;
        int holds = 0;
        int swipes = 0;
        /// Frames in which more than one paw was down.
        int framesWithSeveral = 0;
    };

    CatPaws(Engine::World& world, Fingers& fingers, std::mt19937& random)
        : world_(world), fingers_(fingers), random_(random) {}

    /// Maybe puts a paw down for the frame about to run.
    void Play();
    const Figures& Counts() const { return figures_; }

private:
    std::optional<Engine::Vector2> CatchableInView();
    Engine::Vector2 AnywhereOnScreen();
    Engine::Vector2 Near(Engine::Vector2 point, float reach);
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    Engine::World& world_;
    Fingers& fingers_;
    std::mt19937& random_;
    Figures figures_;
    std::vector<Engine::Vector2> inView_; // reused from paw to paw
};

} // namespace Testing::Soak
