/*
 * Plays touches frame by frame against a button that wants a hold and then an answer at the gate,
 * and counts the clicks that come out. A full hold opens the gate, the dots tapped in turn let one
 * click through, and a wrong tap, a paw or a timeout must close it with the count unchanged.
 * Touches take effect only as frames run, so presses and releases are followed by steps. The
 * remaining tests look at where the dots are placed and at whether running timers keep frames
 * coming.
 */
#include "platform/ui/OwnerGate.h"

#include "platform/engine/Random.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Layout.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Rect;
using Engine::Vector2;
using namespace Engine::UI;
using Testing::UiDriver;

/// A button that takes a hold and then the gate's three dots, over a
/// screen whose play goes on meanwhile.
class OwnerGateTest : public Testing::WorldFixture {
protected:
    OwnerGateTest() {
        // A fixed seed makes whatever is drawn from Engine::Random the same on each run.
        Engine::Random::Seed(5);
        Make("event system").AddComponent<EventSystem>();
        Engine::GameObject& screen = build.Canvas("screen");
        button = &build.Button("button", screen, {100, 1700, 150, 150});
        button->onClick.Attach([this] { ++clicks; });
        hold = &button->GetGameObject().AddComponent<HoldToActivate>();

        Engine::GameObject& gateObject = build.Canvas("gate", nullptr, 5);
        // The field ends at y = 1500 and the button starts at 1700, so dots kept inside the field
        // cannot cover the button, nor lie under the stray touches at y = 1800 and beyond.
        Engine::GameObject& field = build.Element("field", gateObject, {0, 0, 1080, 1500});
        for (int i = 1; i <= 3; ++i) {
            Engine::GameObject& dot = build.Panel("dot " + std::to_string(i), field, {0, 0, 160, 160});
            dot.GetComponent<Image>()->roundHitArea = true;
        }
        gate = &gateObject.AddComponent<OwnerGate>();
        // The order of the children becomes the order of the answer: dots[0] is "dot 1".
        for (Engine::Transform* dot : field.GetTransform().Children()) {
            gate->dots.emplace_back(dot->GetGameObject());
        }
        gate->field = *field.GetComponent<RectTransform>();
        gateObject.SetActive(false);
        hold->gate = *gate;
        Step();
    }

    /// The owner's finger on the button until the ring is full.
    void HoldTheButton() {
        runner.Touches().Press(0, UiDriver::CenterOf(*button));
        // The extra 0.05 s carries the hold past the ring's end although time moves in whole
        // frames.
        runner.StepSeconds(hold->holdSeconds + 0.05, kFrame);
        runner.Touches().Release(0);
        Step();
    }
    // Numbers count from 1 as in the dots' names, while gate->dots counts from 0. The place is
    // read at the call, since each ask moves the dots.
    Vector2 Dot(int number) const { return Center(*ScreenRectOf(*gate->dots[number - 1])); }
    void TapDot(int number, int finger = 1) {
        ui.Tap(Dot(number), finger);
        runner.StepSeconds(0.2, kFrame);
    }

    Testing::UiBuilder build{world};
    UiDriver ui{runner};
    Button* button = nullptr;
    HoldToActivate* hold = nullptr;
    OwnerGate* gate = nullptr;
    int clicks = 0;
};

TEST_F(OwnerGateTest, AHoldShowsTheDotsAndTheButtonClicksOnceTheyAreTappedInTurnWhileTheCatPawsElsewhere) {
    const double start = world.Time().UnscaledTime();
    HoldTheButton();
    ASSERT_TRUE(gate->IsAsking());
    EXPECT_EQ(clicks, 0) << "a hold alone does not click";
    TapDot(1);
    ui.Tap({900, 1800}, 4);                  // the cat, away from the dots
    // Fingers 4, 5 and 6 differ from the 1 that taps the dots, so these touches overlap the
    // owner's instead of replacing them. 5 and 6 stay down until ReleaseAll.
    runner.Touches().Press(6, {1000, 1880}); // and the cat again, as the owner taps
    TapDot(2);
    runner.Touches().Press(5, {60, 1860}); // and a paw resting there
    Step();
    TapDot(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(gate->IsAsking());
    EXPECT_LT(world.Time().UnscaledTime() - start, 4.0) << "quick for an owner";

    runner.Touches().ReleaseAll();
    runner.StepSeconds(1.0, kFrame);
    HoldTheButton();
    EXPECT_EQ(gate->Answered(), 0) << "every hold asks anew";
}

TEST_F(OwnerGateTest, WhatAPawDoesEndsTheGateWithNothingDone) {
    struct Case {
        const char* name;
        std::function<void()> paw;
    };
    // The paws run later, one by one, so Dot() inside them reads where the gate has just put its
    // dots, not where they were when this table was built.
    const std::vector<Case> cases = {
        {"the second dot first", [&] { TapDot(2); }},
        {"the last dot before the second",
         [&] {
             TapDot(1);
             // After dot 1 the next one due is 2, so 3 is out of turn, and the tap on 2 that
             // follows must not make up for it.
             TapDot(3);
             TapDot(2);
         }},
        {"two pads at once, one on the next dot",
         [&] {
             runner.Touches().Press(1, Dot(1));
             // The second pad is 150 from the dot's centre (120 across, 90 up), beyond the 80
             // radius of a dot 160 wide: one touch on the dot, one beside it.
             runner.Touches().Press(2, Dot(1) + Vector2{120, 90});
             StepFrames(2);
             runner.Touches().ReleaseAll();
             Step();
         }},
        {"a paw resting on the button the whole time, sliding over the dots",
         [&] {
             // The loop has already opened the gate, so this press comes while it asks. The finger
             // then crosses the dots in the right order without lifting, which must not count as
             // three taps.
             runner.Touches().Press(0, UiDriver::CenterOf(*button));
             runner.StepSeconds(hold->holdSeconds + 0.05, kFrame);
             for (int number = 1; number <= 3; ++number) {
                 runner.Touches().Move(0, Dot(number));
                 runner.StepSeconds(0.3, kFrame);
             }
             runner.StepSeconds(gate->answerSeconds, kFrame);
             runner.Touches().Release(0);
             Step();
         }},
        {"no answer in time",
         [&] {
             TapDot(1);
             TapDot(2);
             // The two taps have already used 0.4 s, so another full answerSeconds surely runs
             // past the limit.
             runner.StepSeconds(gate->answerSeconds, kFrame);
             ui.Tap({540, 1800}, 3); // where the last dot was is now nothing
         }},
        {"the button's screen goes meanwhile",
         [&] {
             TapDot(1);
             // The button is gone for a single frame. Its return must not revive the ask, so the
             // remaining dots bring no click.
             button->GetGameObject().SetActive(false);
             Step();
             button->GetGameObject().SetActive(true);
             TapDot(2);
             TapDot(3);
         }},
    };
    // The cases share one fixture and clicks is not reset, so a click in one case also fails those
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!gate->IsAsking()) {
            HoldTheButton();
        }
        c.paw();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(gate->IsAsking());
        runner.Touches().ReleaseAll();
        // Lifting all fingers and letting half a second pass keeps one case's touches out of the
        // next.
        runner.StepSeconds(0.5, kFrame);
    }
}

TEST_F(OwnerGateTest, TheDotsComeAtNewPlacesEachTimeInsideTheFieldAndApart) {
    const Rect field = *ScreenRectOf(gate->field->GetGameObject());
    std::vector<Vector2> firsts;
    for (int ask = 0; ask < 40; ++ask) {
        // Ask is called without a hold and no frame runs before the checks, so the dots must have
        // their places as soon as it returns.
        gate->Ask(*button);
        for (int number = 1; number <= 3; ++number) {
            const Rect dot = *ScreenRectOf(*gate->dots[number - 1]);
            EXPECT_GE(dot.x, field.x);
            EXPECT_GE(dot.y, field.y);
            EXPECT_LE(dot.XMax(), field.XMax());
            EXPECT_LE(dot.YMax(), field.YMax());
            // Comparing with lower numbers only covers each pair once: 1-2, 1-3 and 2-3. Squared
            // distances are compared, which spares the root.
            for (int other = 1; other < number; ++other) {
                const Vector2 apart = Dot(number) - Dot(other);
                EXPECT_GE(apart.x * apart.x + apart.y * apart.y, std::pow(gate->spacing * dot.width, 2.0f));
            }
        }
        firsts.push_back(Dot(1));
        gate->Dismiss();
    }
    std::sort(firsts.begin(), firsts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    // In a field 1080 wide, centres of dots 160 wide can lie at most 920 apart, and the forty
    // first dots must span more than 540.
    EXPECT_GT(firsts.back().x - firsts.front().x, field.width / 2) << "spread over the field";
}

// A screen on which nothing moves runs no frame until input (World::StillFor):
// the ring, the hint and the gate's time, which run by themselves, must keep
// its frames coming while they last, and only then.
TEST_F(OwnerGateTest, TheRingTheHintAndTheGatesTimeKeepTheFramesOfAStillScreenComingWhileTheyRun) {
    EXPECT_GT(world.StillFor(), 60.0) << "nothing moves";
    runner.Touches().Press(0, UiDriver::CenterOf(*button));
    runner.StepSeconds(0.5, kFrame);
    EXPECT_EQ(world.StillFor(), 0.0) << "the ring fills";
    // Letting go before the ring is full brings the hint instead of the gate.
    runner.Touches().Release(0);
    Step();
    ASSERT_TRUE(hold->IsShowingHint());
    EXPECT_EQ(world.StillFor(), 0.0) << "the hint counts down";
    runner.StepSeconds(hold->hintSeconds + 0.1, kFrame);
    EXPECT_GT(world.StillFor(), 60.0) << "the hint has gone";

    HoldTheButton();
    ASSERT_TRUE(gate->IsAsking());
    EXPECT_EQ(world.StillFor(), 0.0) << "the gate's time runs out";
    runner.StepSeconds(gate->answerSeconds + 0.1, kFrame);
    EXPECT_FALSE(gate->IsAsking());
    EXPECT_GT(world.StillFor(), 60.0) << "the gate has gone";
}

} // namespace
