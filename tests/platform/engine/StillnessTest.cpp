/*
 * Checks how long the world may go without running a frame. StillFor() gives 0 while something has
 * work for the next frame, the seconds left when a timed wait comes first, and infinity when the
 * passing of time will bring nothing. PassStillTime() lets time go by without a frame. Small
 * components and routines each give the world one reason to move, and the tests read the answer
 * before and after it is gone.
 */
#include "platform/engine/Component.h"
#include "tests/support/WorldFixture.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Component;
using Engine::Routine;

constexpr double kForever = std::numeric_limits<double>::infinity();

/// A component whose per-frame step turns something as time passes.
class Turning final : public Component {
public:
    float degrees = 0.0f;

protected:
    // Never calls SetAnimated, so it counts as animated, which is the default.
    void OnFrame() override { degrees += 90.0f * Time().DeltaTime(); }
};

/// One whose per-frame step only answers taps.
class Answering final : public Component {
public:
    // The step still runs in each frame, but the world need not run a frame for its sake.
    Answering() { SetAnimated(false); }
    int taps = 0;

protected:
    void OnFrame() override { taps += Input().TouchCount(); }
};

/// Starts routines, and says when one resumed.
class Host final : public Component {
public:
    using Component::StartRoutine;
    std::vector<std::string> resumed;
};

Routine WaitAFrame(Host& host) {
    co_await Engine::NextFrame();
    host.resumed.push_back("next frame");
}

Routine WaitSeconds(Host& host, double seconds, bool unscaled) {
    if (unscaled) {
        co_await Engine::WaitForUnscaledSeconds{seconds};
    } else {
        co_await Engine::WaitForSeconds{seconds};
    }
    host.resumed.push_back("timed");
}

Routine WaitUntilSaid(Host& host, const bool& said) {
    // Refers to the caller's flag, which must live until the routine has ended.
    co_await Engine::WaitUntil([&said] { return said; });
    host.resumed.push_back("condition");
}

class StillnessTest : public Testing::WorldFixture {
protected:
    /// A frame, so that what was made has had its first step.
    double StillAfterAFrame() {
        // A component that has not had its first step counts as work, so without this frame the
        // answer would be 0 whatever else is there.
        Step();
        return world.StillFor();
    }

    Host& host = Make("host").AddComponent<Host>();
};

TEST_F(StillnessTest, AWorldStaysStillUntilSomethingOfItsOwnHasWorkForTheNextFrame) {
    EXPECT_EQ(world.StillFor(), 0.0) << "a component not started yet";
    EXPECT_EQ(StillAfterAFrame(), kForever);

    auto& answering = Make("answering").AddComponent<Answering>();
    EXPECT_EQ(StillAfterAFrame(), kForever) << "its steps answer input alone";

    struct Case {
        const char* what;
        std::function<void()> make;
    };
    bool said = false;
    const Case cases[] = {
        {"work posted from another thread", [&] { world.MainThread().Post([] {}); }},
        {"a tween",
         [&] {
             world.Tweens().MoveLocal(answering.GetGameObject(), {1, 0, 0}, 0.5f);
         }},
        {"a routine waiting for the next frame", [&] { host.StartRoutine(WaitAFrame(host)); }},
        {"a routine waiting for a condition", [&] { host.StartRoutine(WaitUntilSaid(host, said)); }},
    };
    // No frame runs between making the work and asking, so the world must take note of it at once.
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(world.StillFor(), 0.0) << c.what;
    }
    EXPECT_EQ(StillAfterAFrame(), 0.0) << "the tween and the condition last";
    said = true;
    // Sixty frames outlast the half-second tween, and the condition is met in the first of them.
    StepFrames(60);
    EXPECT_EQ(world.StillFor(), kForever) << "each ended";
    EXPECT_EQ(host.resumed, (std::vector<std::string>{"next frame", "condition"}));

    Engine::GameObject& turning = Make("turning");
    turning.AddComponent<Turning>();
    EXPECT_EQ(StillAfterAFrame(), 0.0) << "an animated component takes part";
    turning.SetActive(false);
    EXPECT_EQ(world.StillFor(), kForever) << "switched off, it no longer does";
}

TEST_F(StillnessTest, ATimedWaitEndsTheStillnessAtItsTimeAtTheClocksScale) {
    // The time left is the wait divided by the scale: 2.0 at half speed takes 4.0. At scale zero a
    // scaled wait never ends, while an unscaled one ignores the scale and keeps its 2.0.
    const struct {
        float timeScale;
        bool unscaled;
        double stillFor;
    } cases[] = {
        {1.0f, false, 2.0},
        {0.5f, false, 4.0},
        {0.0f, false, kForever}, // paused: game time stands still
        {0.0f, true, 2.0},
    };
    for (const auto& c : cases) {
        // A world for each case, so that no wait or time scale carries over from the one before.
        Engine::World timed;
        Engine::Headless::HeadlessRunner frames{timed};
        auto& waiting = timed.CreateObject("waiting").AddComponent<Host>();
        timed.Time().SetTimeScale(c.timeScale);
        waiting.StartRoutine(WaitSeconds(waiting, 2.0, c.unscaled));
        // A frame of no length gives the component its first step without using up any of the
        // wait, so the full 2.0 seconds remain.
        frames.Step(0.0f);
        EXPECT_DOUBLE_EQ(timed.StillFor(), c.stillFor) << c.timeScale << (c.unscaled ? " unscaled" : "");
    }
}

TEST_F(StillnessTest, StillTimePassedEndsAWaitOnTimeAndTheNextFrameStartsFromThere) {
    host.StartRoutine(WaitSeconds(host, 2.0, false));
    auto& moved = Make("moved");
    Step();
    world.PassStillTime(1.5);
    // One frame and 1.5 seconds of the 2.0 have gone. The tolerance allows for rounding in the
    // frame's length.
    EXPECT_NEAR(world.StillFor(), 0.5 - kFrame, 1e-6);
    EXPECT_TRUE(host.resumed.empty());
    // Passes exactly what is left. The wait is then due, so the world asks for a frame at once,
    // but the routine resumes only in that frame.
    world.PassStillTime(world.StillFor());
    EXPECT_EQ(world.StillFor(), 0.0);
    EXPECT_TRUE(host.resumed.empty()) << "nothing runs between frames";

    // Begun after the still time had passed. If the two seconds were counted into the next frame's
    // delta, this one-second tween would be at 10 after a single step.
    world.Tweens().MoveLocal(moved, {10, 0, 0}, 1.0f);
    Step();
    EXPECT_EQ(host.resumed, std::vector<std::string>{"timed"});
    EXPECT_LT(moved.GetTransform().LocalPosition().x, 10.0f) << "a tween begun then runs from the frame's own delta";
}

} // namespace
