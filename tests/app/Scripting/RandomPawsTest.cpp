/*
 * Lets the random cat paw for simulated minutes, at sixty frames a second and without a real
 * clock, and judges the touches and keys that come out. Watch steps one RandomPaws, takes the
 * frame it left in the TouchTracker and gathers the frames into a Seen. One test holds the totals
 * against loose lower bounds, the other compares whole recordings from equal and different seeds.
 */
#include "app/Scripting/RandomPaws.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using Engine::FrameInput;
using Engine::Rect;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Game::RandomPaws;

constexpr double kFrame = 1.0 / 60.0;
constexpr Engine::ScreenSize kScreen{1080, 1920};
// A pause button in the top left corner, as the play shows it.
constexpr Rect kButton{30, 1745, 150, 150};

/// What a cat's paws came to over some minutes, read from the touches and
/// keys the game would have seen.
struct Seen {
    // Kept whole, as the seed test compares recordings frame by frame.
    std::vector<FrameInput> frames;
    /// Each finger's time down, and where it came down.
    std::vector<std::pair<double, Vector2>> presses;
    // Frames in which more than one finger came down at the same moment.
    int framesWithPadsTogether = 0;
    int escapes = 0;
};

Seen Watch(std::uint64_t seed, double minutes) {
    Engine::TouchTracker touches;
    // The callback replaces the list and does not append to it, so repeated calls still leave
    // exactly one button.
    RandomPaws cat(touches, kScreen, seed, [](std::vector<Rect>& controls) { controls.assign({kButton}); });
    Seen seen;
    // Remembers by finger when and where it came down, until its Ended touch closes the press. A
    // new Began overwrites the entry, so finger numbers may be used again; a finger still down
    // when the time is up yields no press.
    std::map<int, std::pair<double, Vector2>> down;
    cat.Start(1.5, 0.0);
    for (double now = 0.0; now < minutes * 60.0; now += kFrame) {
        // The cat has to move before the frame is taken, or its touches would be booked one frame
        // late.
        cat.Step(now);
        FrameInput frame = touches.TakeFrame();
        int began = 0;
        for (const Touch& touch : frame.touches) {
            if (touch.phase == TouchPhase::Began) {
                ++began;
                down[touch.fingerId] = {now, touch.position};
            } else if (touch.phase == TouchPhase::Ended) {
                seen.presses.push_back({now - down[touch.fingerId].first, down[touch.fingerId].second});
            }
        }
        seen.framesWithPadsTogether += began > 1 ? 1 : 0;
        seen.escapes +=
            static_cast<int>(std::count(frame.keysDown.begin(), frame.keysDown.end(), Engine::KeyCode::Escape));
        // Moved away last, once its touches and keys have been counted.
        seen.frames.push_back(std::move(frame));
    }
    return seen;
}

// Widens the control by half its size on each side. For kButton, 150 by 150 at (30, 1745), that
// accepts x from -45 to 255 and y from 1670 to 1970.
bool OnOrAround(const Rect& control, Vector2 at) {
    const float aroundX = control.width * 0.5f;
    const float aroundY = control.height * 0.5f;
    return at.x >= control.x - aroundX && at.x <= control.XMax() + aroundX && at.y >= control.y - aroundY &&
           at.y <= control.YMax() + aroundY;
}

TEST(RandomPawsTest, TheCatRestsUpToTenSecondsAlsoOnAndAroundTheButtonsPressesPadsTogetherAndWalksOnTheKeys) {
    const Seen seen = Watch(3, 10.0);
    int longRests = 0;
    int longRestsOnTheButton = 0;
    int taps = 0;
    for (const auto& [seconds, at] : seen.presses) {
        // Presses are measured in whole frames, so one of ten seconds may read slightly longer;
        // two frames of slack allow for that.
        EXPECT_LE(seconds, 10.0 + 2 * kFrame);
        // Anything under two frames counts as a tap, that is, a finger lifted in the frame after
        // it came down.
        taps += seconds < 2 * kFrame ? 1 : 0;
        if (seconds >= 2.0) {
            ++longRests;
            longRestsOnTheButton += OnOrAround(kButton, at) ? 1 : 0;
        }
    }
    // About 1.5 paws a second for ten minutes, some with several pads.
    EXPECT_GT(seen.presses.size(), 900u);
    // The bounds leave room for chance, while the fixed seed keeps the outcome the same from run
    // to run.
    EXPECT_GT(taps, 300) << "taps, bursts of them among";
    EXPECT_GT(longRests, 60) << "rests of 2 to 10 s";
    EXPECT_GT(longRestsOnTheButton, 20) << "some on the button or by its corners";
    EXPECT_GT(seen.framesWithPadsTogether, 100);
    EXPECT_GT(seen.escapes, 5) << "Escape among the keys it walks over";
}

TEST(RandomPawsTest, TheSameSeedPawsTheSameFrameForFrame) {
    const Seen first = Watch(7, 1.0);
    const Seen again = Watch(7, 1.0);
    const Seen other = Watch(8, 1.0);
    const auto same = [](const Seen& a, const Seen& b) {
        // With both ends given, std::equal also fails when the recordings differ in length.
        return std::equal(a.frames.begin(), a.frames.end(), b.frames.begin(), b.frames.end(),
                          [](const FrameInput& x, const FrameInput& y) {
                              return x.keysDown == y.keysDown &&
                                     std::equal(x.touches.begin(), x.touches.end(), y.touches.begin(), y.touches.end(),
                                                [](const Touch& s, const Touch& t) {
                                                    return s.fingerId == t.fingerId && s.phase == t.phase &&
                                                           s.position.x == t.position.x && s.position.y == t.position.y;
                                                });
                          });
    };
    EXPECT_TRUE(same(first, again));
    // Without this a cat that ignored its seed would pass the test.
    EXPECT_FALSE(same(first, other));
}

} // namespace
