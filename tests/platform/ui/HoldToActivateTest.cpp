/*
 * Checks a button that acts only after one finger has rested on it for two seconds, so that a
 * cat's paw on the screen does not set it off. The fixture puts HoldToActivate on an ordinary
 * button with a ring that shows the progress and a hint that explains the hold. Tests set fingers
 * on the runner's touches, let time pass in frames, and then look at the button's click count, the
 * ring and the hint.
 */
#include "platform/ui/HoldToActivate.h"

#include "platform/ui/EventSystem.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using namespace Engine::UI;

/// A button that takes a two-second hold, with its ring and its hint.
class HoldToActivateTest : public Testing::WorldFixture {
protected:
    HoldToActivateTest() {
        Make("event system").AddComponent<EventSystem>();
        Engine::GameObject& canvas = build.Canvas("canvas");
        button = &build.Button("button", canvas, {100, 100, 200, 200});
        button->onClick.Attach([this] { ++clicks; });
        Engine::GameObject& ringObject = build.Element("ring", button->GetGameObject(), {-20, -20, 240, 240});
        auto& ring = ringObject.AddComponent<Image>();
        ring.type = Image::Type::Radial;
        // Larger than the button and on top of it, the ring must not take the touches meant for
        // it.
        ring.raycastTarget = false;
        hintObject = &build.Label("hint", canvas, {100, 320, 400, 60}, "Hold to pause").GetGameObject();
        // Ring and hint start hidden, so when a test sees one of them, the component has shown it.
        hintObject->SetActive(false);
        ringObject.SetActive(false);
        hold = &button->GetGameObject().AddComponent<HoldToActivate>();
        hold->ring = ring;
        hold->hint = *hintObject;
        // One frame passes with the components in place before a test puts a finger down.
        Step();
    }

    Vector2 OnIt() const { return Testing::UiDriver::CenterOf(*button); }
    bool RingShown() const { return hold->ring->GetGameObject().ActiveSelf(); }

    Testing::UiBuilder build{world};
    Testing::UiDriver ui{runner};
    Button* button = nullptr;
    HoldToActivate* hold = nullptr;
    Engine::GameObject* hintObject = nullptr;
    int clicks = 0;
};

TEST_F(HoldToActivateTest, AHoldOfTwoSecondsClicksOnceAsTheRingFillsEvenWithTheGamePaused) {
    // Game time stands still from here on, so the hold has to be measured in time that ignores the
    // scale.
    world.Time().SetTimeScale(0.0f);
    runner.Touches().Press(0, OnIt());
    runner.StepSeconds(1.0, kFrame);
    EXPECT_TRUE(RingShown());
    // One second of two. The tolerance allows for the hold being counted in whole frames.
    EXPECT_NEAR(hold->ring->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(clicks, 0);
    // 1.0 + 1.05 seconds go a little past the two, so rounding to frames cannot leave the hold
    // short.
    runner.StepSeconds(1.05, kFrame);
    EXPECT_EQ(clicks, 1) << "the ring is full: it acts while the finger is still down";
    EXPECT_FALSE(RingShown());
    runner.StepSeconds(1.0, kFrame);
    runner.Touches().Release(0);
    Step();
    EXPECT_EQ(clicks, 1) << "once per hold";
    EXPECT_FALSE(hintObject->ActiveSelf());
}

TEST_F(HoldToActivateTest, WhatDoesNothingAndWhatIsShown) {
    // The function plays the touches; the flag says whether the hint must show right after them.
    struct Case {
        const char* name;
        std::function<void()> paw;
        bool hint;
    };
    // The hint is expected just in the first two cases, where a single finger stayed in place and
    // lifted too soon. Sliding, wandering or a second pad brings up nothing.
    const std::vector<Case> cases = {
        {"a tap", [&] { ui.TapOn(*button); }, true},
        {"lifted a moment early",
         [&] {
             runner.Touches().Press(0, OnIt());
             runner.StepSeconds(1.9, kFrame);
             runner.Touches().Release(0);
             Step();
         },
         true},
        {"slid off and back",
         [&] {
             runner.Touches().Press(0, OnIt());
             runner.StepSeconds(0.5, kFrame);
             // Leaving the button ends the hold for good. The time on it adds up to 0.5 + 1.5 = 2
             // seconds, yet coming back does not carry on the count.
             runner.Touches().Move(0, {900, 900});
             runner.StepSeconds(0.5, kFrame);
             runner.Touches().Move(0, OnIt());
             runner.StepSeconds(1.5, kFrame);
             runner.Touches().Release(0);
             Step();
         },
         false},
        {"wandering about the button",
         [&] {
             runner.Touches().Press(0, OnIt());
             runner.StepSeconds(0.5, kFrame);
             // The button reaches 100 to each side of its centre, so a shift of 70 stays on it and
             // still spoils the hold.
             runner.Touches().Move(0, OnIt() + Vector2{70, 0}); // still on it
             runner.StepSeconds(2.0, kFrame);
             runner.Touches().Release(0);
             Step();
         },
         false},
        {"pressed with a second pad at once",
         [&] {
             runner.Touches().Press(0, OnIt());
             runner.Touches().Press(1, {900, 1500});
             runner.StepSeconds(2.5, kFrame);
             runner.Touches().ReleaseAll();
             Step();
         },
         false},
        {"a second pad a moment later",
         [&] {
             runner.Touches().Press(0, OnIt());
             Step();
             // Down one frame after the first and also on the button, 60 up and 60 across from its
             // centre.
             runner.Touches().Press(1, OnIt() + Vector2{60, 60});
             runner.StepSeconds(2.5, kFrame);
             runner.Touches().ReleaseAll();
             Step();
         },
         false},
        {"a paw that came down just before it",
         [&] {
             // The order is turned round: the far touch is already down when the finger reaches
             // the button.
             runner.Touches().Press(1, {900, 1500});
             Step();
             runner.Touches().Press(0, OnIt());
             runner.StepSeconds(2.5, kFrame);
             runner.Touches().ReleaseAll();
             Step();
         },
         false},
    };
    // The cases share one fixture, so each must lift its fingers before the next one starts. The
    // click count is not reset and has to stay 0 throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.paw();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(RingShown());
        EXPECT_EQ(hintObject->ActiveSelf(), c.hint);
        // Also clears the screen for the next case, which may expect no hint.
        runner.StepSeconds(2.0, kFrame);
        EXPECT_FALSE(hintObject->ActiveSelf()) << "the hint goes by itself";
    }
}

TEST_F(HoldToActivateTest, APawElsewhereLaterDoesNotSpoilTheOwnersHold) {
    runner.Touches().Press(0, OnIt());
    runner.StepSeconds(0.5, kFrame);
    // Half a second into the hold and away from the button, unlike the second pads above, which
    // land within a frame of the first.
    runner.Touches().Press(1, {900, 1500}); // the cat plays on
    runner.StepSeconds(0.5, kFrame);
    runner.Touches().Release(1);
    // 0.5 + 0.5 + 1.1 = 2.1 seconds since the press, so the hold ran on while the other finger
    // came and went.
    runner.StepSeconds(1.1, kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldToActivateTest, NotRequiredTheButtonClicksOnATap) {
    // Switched off, the component leaves the button to its ordinary click, and a tap is no reason
    // for a hint.
    hold->required = false;
    ui.TapOn(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hintObject->ActiveSelf());
}

} // namespace
