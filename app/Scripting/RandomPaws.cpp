/*
 * Turns one seeded random stream into finger presses, moves, lifts and key presses on a touch
 * tracker. Start sets the rate and draws the time of the first paw; from then on Step does the
 * work, once a frame: it lifts or moves what is in down_, presses what has come due in later_,
 * then has PutDown draw new paws. PutDown either presses at once, which adds to down_, or queues
 * taps and keys in later_ for coming Steps. The order of the random draws is part of the
 * behaviour: one draw more or fewer shifts what follows for the same seed.
 */
#include "app/Scripting/RandomPaws.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr double kPadSpread = 45.0;   // game pixels between the pads of one paw
constexpr double kTremble = 2.0;      // game pixels a resting paw trembles, at most each way
constexpr double kSlide = 80.0;       // game pixels a resting paw slides over its rest, at most
constexpr double kBurstReach = 120.0; // game pixels about the spot a burst bats at
constexpr double kAround = 0.35;      // "around" a control: this share of its size beyond each edge
constexpr int kMostFingers = 40;
constexpr double kTurn = 2.0 * 3.14159265358979;

// A cat on a keyboard: whatever it steps on (Ctrl+Q takes two keys at once).
constexpr Engine::KeyCode kKeys[] = {Engine::KeyCode::Escape, Engine::KeyCode::Escape,    Engine::KeyCode::Space,
                                     Engine::KeyCode::Return, Engine::KeyCode::Backspace, Engine::KeyCode::O,
                                     Engine::KeyCode::P,      Engine::KeyCode::S};

} // namespace

RandomPaws::RandomPaws(Engine::TouchTracker& touches, Engine::ScreenSize screen, std::uint64_t seed, Controls controls)
    : touches_(touches), screen_(screen), random_(seed), controls_(std::move(controls)) {}

double RandomPaws::Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

Engine::Vector2 RandomPaws::OnScreen(Engine::Vector2 point) const {
    return {std::clamp(point.x, 0.0f, static_cast<float>(screen_.width - 1)),
            std::clamp(point.y, 0.0f, static_cast<float>(screen_.height - 1))};
}

Engine::Vector2 RandomPaws::Anywhere() {
    return {static_cast<float>(Uniform(0.0, screen_.width)), static_cast<float>(Uniform(0.0, screen_.height))};
}

Engine::Vector2 RandomPaws::Place(bool& onControl) {
    onControl = false;
    // Without a callback the || stops early and no chance is drawn, so a seed gives other paws
    // with controls than without.
    if (!controls_ || Chance(0.5)) {
        return Anywhere();
    }
    controls_(shown_);
    if (shown_.empty()) {
        return Anywhere();
    }
    const Engine::Rect& control = shown_[std::uniform_int_distribution<std::size_t>(0, shown_.size() - 1)(random_)];
    onControl = true;
    // For a control at x 200 that is 100 wide, aroundX is 35 and x is drawn between 165 and 335; a
    // point past the screen's edge is pulled back onto it.
    const double aroundX = kAround * control.width;
    const double aroundY = kAround * control.height;
    return OnScreen({static_cast<float>(Uniform(control.x - aroundX, control.XMax() + aroundX)),
                     static_cast<float>(Uniform(control.y - aroundY, control.YMax() + aroundY))});
}

int RandomPaws::FreeFinger() const {
    // Tries 20 to 59. The paw that Press is building is not in down_ yet, so only the IsDown check
    // can rule out the fingers of its earlier pads.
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
    // Exponential gaps make the paws irregular but right on average: at 2 a second the mean gap is
    // 0.5 s. The rate must be above zero for the distribution to be valid.
    nextPaw_ = now + std::exponential_distribution<double>(pawsPerSecond_)(random_);
}

void RandomPaws::Stop() {
    stopping_ = true;
    pawsPerSecond_ = 0.0;
    // Drops the taps and keys still queued, which would otherwise come due after the cat has gone.
    later_.clear();
}

// The returned reference points into down_, so it holds only until the next paw is added or
// erased; PutDown uses it at once to set where the paw moves to.
RandomPaws::Paw& RandomPaws::Press(Kind kind, Engine::Vector2 place, double now, double end) {
    Paw paw;
    paw.kind = kind;
    paw.start = now;
    paw.end = end;
    paw.from = paw.to = place;
    const double pads = Uniform(0.0, 1.0);
    // Half the paws have one pad, three in ten have two and two in ten have three. The first pad
    // has no offset, so it lands on the place itself.
    const int count = pads < 0.5 ? 1 : pads < 0.8 ? 2 : 3;
    figures_.severalPads += count > 1 ? 1 : 0;
    for (int pad = 0; pad < count; ++pad) {
        paw.pads.push_back(pad == 0 ? Engine::Vector2{}
                                    : Engine::Vector2{static_cast<float>(Uniform(-1.0, 1.0) * kPadSpread),
                                                      static_cast<float>(Uniform(-1.0, 1.0) * kPadSpread)});
        const int finger = FreeFinger();
        if (finger < 0) {
            // The offset is already stored here, so pads can be one longer than fingers; Step
            // therefore counts by fingers.
            break; // every finger number is down already
        }
        paw.fingers.push_back(finger);
        touches_.Press(finger, OnScreen(place + paw.pads.back()));
    }
    down_.push_back(std::move(paw));
    return down_.back();
}

void RandomPaws::PressKey() {
    // Escape stands twice among the eight entries, so it comes up one time in four.
    touches_.PressKey(kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random_)]);
    ++figures_.keys;
}

void RandomPaws::PutDown(double now) {
    ++figures_.paws;
    // One draw picks the kind by its share: 30% taps, 30% rests, 18% swipes, 15% bursts and 7% key
    // walks. The place is drawn for key walks too, though they do not use it.
    const double kind = Uniform(0.0, 1.0);
    bool onControl = false;
    const Engine::Vector2 place = Place(onControl);
    if (kind < 0.30) {
        Press(Kind::Tap, place, now, now); // lifted at the next frame
    } else if (kind < 0.60) {
        const double seconds = Chance(0.5) ? Uniform(0.3, 2.0) : Uniform(2.0, 10.0);
        Paw& rest = Press(Kind::Rest, place, now, now + seconds);
        if (Chance(0.25)) { // it slides slowly as the cat shifts its weight
            const double angle = Uniform(0.0, kTurn);
            const double reach = Uniform(0.0, kSlide);
            // Press left to equal to from, so a rest that skips this stays where it is.
            rest.to = OnScreen({place.x + static_cast<float>(reach * std::cos(angle)),
                                place.y + static_cast<float>(reach * std::sin(angle))});
        }
        if (seconds >= 2.0) {
            ++figures_.longRests;
            figures_.longRestsOnControls += onControl ? 1 : 0;
        }
    } else if (kind < 0.78) {
        Paw& swipe = Press(Kind::Swipe, place, now, now + Uniform(0.1, 0.8));
        // On a screen whose longer side is 1920, a swipe reaches 192 to 960 pixels, less where the
        // edge cuts it short.
        const double reach = Uniform(0.1, 0.5) * std::max(screen_.width, screen_.height);
        const double angle = Uniform(0.0, kTurn);
        swipe.to = OnScreen({place.x + static_cast<float>(reach * std::cos(angle)),
                             place.y + static_cast<float>(reach * std::sin(angle))});
        ++figures_.swipes;
    } else if (kind < 0.93) {
        const int taps = std::uniform_int_distribution<int>(3, 8)(random_);
        const double over = Uniform(0.3, 1.2);
        for (int tap = 0; tap < taps; ++tap) {
            const Engine::Vector2 near{static_cast<float>(Uniform(-kBurstReach, kBurstReach)),
                                       static_cast<float>(Uniform(-kBurstReach, kBurstReach))};
            // Four taps over 0.8 s fall at 0, 0.2, 0.4 and 0.6 s. Step has already gone through
            // later_ when it calls PutDown, so even the first waits for the next Step.
            later_.push_back({now + over * tap / taps, OnScreen(place + near), false});
        }
        ++figures_.bursts;
    } else {
        const int keys = std::uniform_int_distribution<int>(1, 4)(random_);
        for (int key = 0; key < keys; ++key) {
            later_.push_back({now + 0.05 * key, {}, true});
        }
    }
}

void RandomPaws::Step(double now) {
    for (auto it = down_.begin(); it != down_.end();) {
        Paw& paw = *it;
        // Lifting comes before any pressing in a Step, so a tap, whose end equals its start, stays
        // down for the frame in between.
        if (stopping_ || now >= paw.end) {
            for (const int finger : paw.fingers) {
                touches_.Release(finger);
            }
            it = down_.erase(it);
            continue;
        }
        // Share of the way done: 1 s into a 4 s rest gives 0.25. The test keeps a paw of no length
        // from dividing by zero.
        const double along = paw.end > paw.start ? (now - paw.start) / (paw.end - paw.start) : 1.0;
        Engine::Vector2 at = paw.from + (paw.to - paw.from) * static_cast<float>(along);
        if (paw.kind == Kind::Rest) {
            at = at + Engine::Vector2{static_cast<float>(Uniform(-kTremble, kTremble)),
                                      static_cast<float>(Uniform(-kTremble, kTremble))};
        }
        for (std::size_t pad = 0; pad < paw.fingers.size(); ++pad) {
            touches_.Move(paw.fingers[pad], OnScreen(at + paw.pads[pad]));
        }
        ++it;
    }
    stopping_ = false;
    // The taps of a burst and the keys of a walk that are due, in order.
    std::stable_sort(later_.begin(), later_.end(), [](const Later& a, const Later& b) { return a.at < b.at; });
    while (!later_.empty() && later_.front().at <= now) {
        // Copied, because the erase below would leave a reference to the front dangling.
        const Later due = later_.front();
        later_.erase(later_.begin());
        if (due.key) {
            PressKey();
        } else {
            Press(Kind::Tap, due.place, now, now);
        }
    }
    while (pawsPerSecond_ > 0.0 && now >= nextPaw_) {
        PutDown(now);
        // Counted from the planned time, not from now, so a long frame puts down the paws it
        // missed and the rate holds.
        nextPaw_ += std::exponential_distribution<double>(pawsPerSecond_)(random_);
    }
}

} // namespace Game
