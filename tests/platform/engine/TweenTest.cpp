/*
 * Checks how tweens change an object over simulated time. A test starts tweens on the world's
 * runner, moves the clock with Step or StepFrames, then reads the transform and the flags set by
 * completion callbacks. No real waiting is involved.
 */
#include "platform/engine/TweenRunner.h"
#include "tests/support/WorldFixture.h"

namespace {

using Engine::Vector3;

class TweenTest : public Testing::WorldFixture {
protected:
    Engine::GameObject& target = Make("target");
    Engine::TweenRunner& tweens = world.Tweens();
};

TEST_F(TweenTest, APunchGoesOutByItsAmountAndBackOverItsDuration) {
    int completions = 0;
    // Linear easing makes the peak exact: 1 + 0.1 = 1.1 at half of the one second, then back to 1.
    tweens.PunchScale(target, {0.1f, 0.1f, 0.1f}, 1.0f).SetEase(Engine::Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Step(0.5f);
    EXPECT_NEAR(target.GetTransform().LocalScale().x, 1.1f, 1e-5f);
    Step(0.25f);
    EXPECT_GT(target.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(completions, 0);
    Step(0.25f);
    EXPECT_EQ(target.GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(completions, 1);
    // More frames after the end must not fire the completion again.
    StepFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MovesFollowGameTimeAndDelayedCallsRealTime) {
    target.GetTransform().SetLocalPosition({4, 0, 0});
    bool arrived = false;
    bool called = false;
    tweens.MoveLocal(target, {0, 0, 0}, 1.0f).OnComplete([&] { arrived = true; });
    tweens.DelayedCall(2.0f, [&] { called = true; });
    world.Time().SetTimeScale(0.0f);
    // Three real seconds pass, beyond the call's two, while game time stands at zero.
    StepFrames(3, 1.0f);
    EXPECT_EQ(target.GetTransform().LocalPosition().x, 4.0f) << "paused: the move stands still";
    EXPECT_TRUE(called) << "the delayed call counts real time";
    world.Time().SetTimeScale(1.0f);
    Step(0.5f);
    // A linear move from 4 to 0 would be at 2 here.
    const float halfway = target.GetTransform().LocalPosition().x;
    EXPECT_LT(halfway, 2.0f) << "eases out: past the middle at half time";
    EXPECT_GT(halfway, 0.0f);
    Step(0.5f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(target.GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsObjectAndACompletionMayChainANewOne) {
    Engine::GameObject& doomed = Make("doomed");
    bool doomedCompleted = false;
    tweens.MoveLocal(doomed, {1, 1, 0}, 1.0f).OnComplete([&] { doomedCompleted = true; });
    world.Destroy(doomed);

    int pulses = 0;
    // Captures itself by reference so that each completion can start the next punch.
    std::function<void()> pulse = [&] {
        ++pulses;
        tweens.PunchScale(target, {0.1f, 0.1f, 0.1f}, 0.5f).OnComplete(pulse);
    };
    tweens.PunchScale(target, {0.1f, 0.1f, 0.1f}, 0.5f).OnComplete(pulse);
    // Each half-second frame ends one punch and starts another, so six pulses leave a seventh
    // punch running. The three seconds also outlast the doomed move.
    StepFrames(6, 0.5f);
    EXPECT_EQ(pulses, 6);
    EXPECT_FALSE(doomedCompleted);
    EXPECT_EQ(tweens.RunningCount(), 1);

    const Engine::TweenHandle next = tweens.MoveLocal(target, {2, 2, 0}, 1.0f).Handle();
    tweens.Kill(next);
    EXPECT_FALSE(tweens.IsRunning(next));
}

} // namespace
