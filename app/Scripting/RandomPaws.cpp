/*
 * Simulates a cat by pressing, moving and lifting fingers at random. Start sets the rate and draws
 * the first moment; from then on Step, called once before each frame, lifts finished paws, moves
 * the resting and swiping ones, and puts down those that are due. All randomness comes from one
 * seeded generator, so adding, dropping or reordering a draw changes every paw after it. down_
 * holds the paws now on the screen with the finger numbers they own.
 */
#include "app/Scripting/RandomPaws.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr double kPadSpread = 45.0; // game pixels between the pads of one paw
constexpr double kWobble = 2.5;     // game pixels a resting paw creeps a frame, at most each way
constexpr int kMostFingers = 40;

} // namespace

RandomPaws::RandomPaws(Engine::TouchTracker& touches, Engine::ScreenSize screen, std::uint64_t seed)
    : touches_(touches), screen_(screen), random_(seed) {}

double RandomPaws::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

// The last pixel is size minus 1, so a pad pushed past the edge lands on the border.
Engine::Vector2 RandomPaws::OnScreen(Engine::Vector2 point) const {
    return {std::clamp(point.x, 0.0f, static_cast<float>(screen_.width - 1)),
            std::clamp(point.y, 0.0f, static_cast<float>(screen_.height - 1))};
}

Engine::Vector2 RandomPaws::Anywhere() {
    return {static_cast<float>(Uniform(0.0, screen_.width)), static_cast<float>(Uniform(0.0, screen_.height))};
}

// Searches 40 numbers, 20 to 59, and gives -1 when none is free. Both the paws in down_ and the
// tracker are asked, as the paw being built is not in down_ yet.
int RandomPaws::FreeFinger() const {
    for (int finger = kFirstFinger; finger < kFirstFinger + kMostFingers; ++finger) {
        const bool used = std::any_of(down_.begin(), down_.end(), [finger](const Paw& paw) {
            return std::find(paw.fingers.begin(), paw.fingers.end(), finger) != paw.fingers.end();
        });
        if (!used && !touches_.IsDown(finger)) {
            return finger;
        }
    }
    return -1;
}

void RandomPaws::Start(double pawsPerSecond, double now) {
    pawsPerSecond_ = pawsPerSecond;
    stopping_ = false;
    // Exponential gaps average one over the rate, 0.25 s for 4 paws a second, but vary as chance
    // arrivals do. The rate must be above 0.
    nextPaw_ = now + std::exponential_distribution<double>(pawsPerSecond_)(random_);
}

void RandomPaws::Stop() {
    stopping_ = true;
    pawsPerSecond_ = 0.0;
}

void RandomPaws::PutDown(double now) {
    Paw paw;
    const double kind = Uniform(0.0, 1.0);
    // One draw picks the kind: 40% taps, 35% holds and 25% swipes.
    paw.kind = kind < 0.4 ? Kind::Tap : kind < 0.75 ? Kind::Hold : Kind::Swipe;
    paw.start = now;
    paw.from = Anywhere();
    paw.to = paw.from;
    switch (paw.kind) {
    case Kind::Tap:
        paw.end = now; // lifted at the next frame
        break;
    case Kind::Hold:
        paw.end = now + Uniform(0.3, 3.0);
        break;
    case Kind::Swipe: {
        paw.end = now + Uniform(0.1, 0.5);
        const double reach = Uniform(0.1, 0.5) * std::max(screen_.width, screen_.height);
        const double angle = Uniform(0.0, 2.0 * 3.14159265358979);
        paw.to = OnScreen({paw.from.x + static_cast<float>(reach * std::cos(angle)),
                           paw.from.y + static_cast<float>(reach * std::sin(angle))});
        break;
    }
    }
    const double pads = Uniform(0.0, 1.0);
    const int count = pads < 0.5 ? 1 : pads < 0.8 ? 2 : 3;
    for (int pad = 0; pad < count; ++pad) {
        paw.pads.push_back(pad == 0 ? Engine::Vector2{}
                                    : Engine::Vector2{static_cast<float>(Uniform(-1.0, 1.0) * kPadSpread),
                                                      static_cast<float>(Uniform(-1.0, 1.0) * kPadSpread)});
        const int finger = FreeFinger();
        if (finger < 0) {
            // The offset was added before the finger was sought, so pads can be one longer than
            // fingers; loops over a paw must count fingers.
            break; // every finger number is down already
        }
        paw.fingers.push_back(finger);
        touches_.Press(finger, OnScreen(paw.from + paw.pads.back()));
    }
    ++paws_;
    down_.push_back(std::move(paw));
}

void RandomPaws::Step(double now) {
    // Lifting comes before new paws, so finger numbers that are over can be used again.
    for (auto it = down_.begin(); it != down_.end();) {
        Paw& paw = *it;
        if (stopping_ || now >= paw.end) {
            for (const int finger : paw.fingers) {
                touches_.Release(finger);
            }
            it = down_.erase(it);
            continue;
        }
        if (paw.kind == Kind::Hold) { // a resting paw creeps about a little
            paw.from = OnScreen(paw.from + Engine::Vector2{static_cast<float>(Uniform(-kWobble, kWobble)),
                                                           static_cast<float>(Uniform(-kWobble, kWobble))});
            paw.to = paw.from;
        }
        // The share of the way covered: a swipe from 2.0 to 2.4 s is a quarter along at 2.1. For a
        // hold both ends are the same point, so only the creep moves it.
        const double along = paw.end > paw.start ? (now - paw.start) / (paw.end - paw.start) : 1.0;
        const Engine::Vector2 at = paw.from + (paw.to - paw.from) * static_cast<float>(along);
        for (std::size_t pad = 0; pad < paw.fingers.size(); ++pad) {
            touches_.Move(paw.fingers[pad], OnScreen(at + paw.pads[pad]));
        }
        ++it;
    }
    stopping_ = false;
    // Several short gaps can fall within one frame, and each due paw is then put down now.
    while (pawsPerSecond_ > 0.0 && now >= nextPaw_) {
        PutDown(now);
        nextPaw_ += std::exponential_distribution<double>(pawsPerSecond_)(random_);
    }
}

} // namespace Game
