/*
 * Produces random touches for a soak run, at most one new gesture per call. Play rolls whether a
 * paw comes down, picks a free finger, a starting point and a kind of gesture, and hands the
 * stroke to Fingers, which carries it out over the following frames.
 */
#include "tests/soak/CatPaws.h"

#include "app/Scripting/OnScreen.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <vector>

namespace Testing::Soak {
namespace {
// About two paws a second, as a keen cat.
constexpr double kPawChancePerFrame = 1.0 / 30.0;
constexpr double kAimedShare = 0.65;
} // namespace

void CatPaws::Play() {
    // Counted ahead of the early returns, so that frames without a new paw are included.
    figures_.framesWithSeveral += fingers_.BusyCount() > 1 ? 1 : 0;
    if (!Chance(kPawChancePerFrame)) {
        return;
    }
    int paw = 0;
    while (paw < kPaws && fingers_.IsBusy(paw)) {
        ++paw;
    }
    if (paw == kPaws) {
        return;
    }
    // An aimed paw with nothing in view also lands anywhere.
    const std::optional<Engine::Vector2> seen = Chance(kAimedShare) ? CatchableInView() : std::nullopt;
    const Engine::Vector2 from = seen ? Near(*seen, 20.0f) : AnywhereOnScreen();
    // Of ten equally likely values, six mean a tap, two a hold and two a swipe.
    const int kind = std::uniform_int_distribution<int>(0, 9)(random_);
    if (kind < 6) {
        fingers_.Tap(paw, from);
        ++figures_.taps;
    } else if (kind < 8) {
        fingers_.Gesture(paw, from, from, std::uniform_int_distribution<int>(10, 90)(random_));
        ++figures_.holds;
    } else {
        fingers_.Gesture(paw, from, Near(from, 400.0f), std::uniform_int_distribution<int>(4, 20)(random_));
        ++figures_.swipes;
    }
}

std::optional<Engine::Vector2> CatPaws::CatchableInView() {
    Game::CatchablesInView(world_, inView_);
    // Without this check, size() - 1 would wrap around to a huge index.
    if (inView_.empty()) {
        return std::nullopt;
    }
    return inView_[std::uniform_int_distribution<std::size_t>(0, inView_.size() - 1)(random_)];
}

Engine::Vector2 CatPaws::AnywhereOnScreen() {
    const Engine::ScreenSize screen = world_.Screen();
    return {Uniform(0.0f, static_cast<float>(screen.width - 1)), Uniform(0.0f, static_cast<float>(screen.height - 1))};
}

Engine::Vector2 CatPaws::Near(Engine::Vector2 point, float reach) {
    const Engine::ScreenSize screen = world_.Screen();
    // The reach applies to each axis separately, and the result is clamped: x 10 moved by -20
    // becomes 0.
    return {std::clamp(point.x + Uniform(-reach, reach), 0.0f, static_cast<float>(screen.width - 1)),
            std::clamp(point.y + Uniform(-reach, reach), 0.0f, static_cast<float>(screen.height - 1))};
}

} // namespace Testing::Soak
