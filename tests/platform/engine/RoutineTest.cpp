/*
 * Runs coroutines on components frame by frame and checks when each resumes, when its handle goes
 * empty and how often the heap is used. A routine runs at once up to its first wait, and the world
 * then resumes it in the first frame in which that wait is over. Stopping it or switching its
 * object off ends it where it waits. The coroutines here write through references, so the vectors
 * and flags they are given must outlive them.
 */
#include "platform/engine/Component.h"
#include "platform/engine/Future.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Engine::Component;
using Engine::Routine;
using Engine::RoutineHandle;

// Makes StartRoutine public, as the tests start routines from outside the component.
class Host : public Component {
public:
    using Component::StartRoutine;
};

class RoutineTest : public Testing::WorldFixture {
protected:
    Host& host = Make("host").AddComponent<Host>();
    std::vector<int> steps;
};

// Notes the number before it waits, so the first one is there as soon as the routine is started.
// After the last number it needs one more frame to find the loop over.
Routine CountFrames(std::vector<int>& steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        steps.push_back(i);
        co_await Engine::NextFrame();
    }
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndTheRestOncePerFrame) {
    const RoutineHandle handle = host.StartRoutine(CountFrames(steps, 3));
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_TRUE(handle);
    Step();
    Step();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    // 0 came at the start and 1 and 2 in the two frames before; this one adds no number and ends
    // the routine.
    Step();
    EXPECT_FALSE(handle) << "a finished routine's handle reads empty";
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepGivesAnEmptyHandle) {
    // With no frames to count it never waits, so it is over before StartRoutine returns.
    EXPECT_FALSE(host.StartRoutine(CountFrames(steps, 0)));
}

Routine WaitThenMark(std::vector<int>& steps, Engine::WaitForSeconds wait) {
    co_await wait;
    steps.push_back(1);
}
Routine WaitUnscaledThenMark(std::vector<int>& steps, double seconds) {
    co_await Engine::WaitForUnscaledSeconds{seconds};
    steps.push_back(2);
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileUnscaledOnesRunOn) {
    host.StartRoutine(WaitThenMark(steps, {0.5}));
    host.StartRoutine(WaitUnscaledThenMark(steps, 0.5));
    world.Time().SetTimeScale(0.0f);
    // Time at scale zero does not count towards the scaled wait, so after 60 frames it still has
    // its whole half second to go.
    StepFrames(60);
    EXPECT_EQ(steps, (std::vector<int>{2}));
    world.Time().SetTimeScale(1.0f);
    // The scaled wait starts to count here. It is still running after 29 frames and over after 31;
    // the frame between is left unchecked.
    StepFrames(29);
    EXPECT_EQ(steps, (std::vector<int>{2}));
    StepFrames(2);
    EXPECT_EQ(steps, (std::vector<int>{2, 1}));
}

TEST_F(RoutineTest, AZeroSecondWaitStillEndsNoEarlierThanTheNextFrame) {
    host.StartRoutine(WaitThenMark(steps, {0.0}));
    EXPECT_TRUE(steps.empty());
    Step();
    EXPECT_EQ(steps, (std::vector<int>{1}));
}

Routine WaitForFlag(std::vector<int>& steps, const bool& flag) {
    // The condition reads the caller's variable through the reference, so a change made between
    // frames is seen.
    co_await Engine::WaitUntil{[&] { return flag; }};
    steps.push_back(3);
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedEveryFrameEvenWhenPaused) {
    bool flag = false;
    host.StartRoutine(WaitForFlag(steps, flag));
    world.Time().SetTimeScale(0.0f);
    StepFrames(5);
    // Setting the flag resumes nothing by itself; the condition is looked at again in the next
    // frame.
    flag = true;
    EXPECT_TRUE(steps.empty());
    Step();
    EXPECT_EQ(steps, (std::vector<int>{3}));
}

// The future is taken by value, so it lives in the coroutine's frame for as long as the wait
// lasts.
Routine AwaitFuture(std::vector<int>& steps, Engine::Future<int> future) {
    const Engine::Future<int>& done = co_await future;
    steps.push_back(done.Value());
}

TEST_F(RoutineTest, AwaitingAFutureResumesAfterItCompletesOrAtOnceWhenDone) {
    Engine::Promise<int> promise;
    host.StartRoutine(AwaitFuture(steps, promise.GetFuture()));
    Step();
    promise.SetValue(7);
    Step();
    EXPECT_EQ(steps, (std::vector<int>{7}));

    // A future that is already done does not suspend the routine: the 9 is noted with no frame in
    // between.
    host.StartRoutine(AwaitFuture(steps, Engine::Promise<int>::Resolved(9)));
    EXPECT_EQ(steps, (std::vector<int>{7, 9}));
}

/// Waits in the given way, then notes its number and the frame.
Routine WaitThenNote(std::vector<std::pair<int, std::int64_t>>& notes, const Engine::Clock& clock, int number, int kind,
                     double seconds, const bool& flag) {
    switch (kind) {
    case 0:
        co_await Engine::WaitForSeconds{seconds};
        break;
    case 1:
        co_await Engine::WaitForUnscaledSeconds{seconds};
        break;
    case 2:
        co_await Engine::WaitUntil{[&] { return flag; }};
        break;
    default:
        co_await Engine::NextFrame();
        break;
    }
    notes.emplace_back(number, clock.FrameCount());
}

TEST_F(RoutineTest, EveryWaitEndsInTheFirstFrameItIsOverAndAFrameResumesInStartOrder) {
    std::vector<std::pair<int, std::int64_t>> notes;
    std::vector<RoutineHandle> handles;
    std::vector<std::int64_t> expectedFrame;
    bool flag = false;
    constexpr int kRoutines = 300;
    constexpr std::int64_t kFlagFrame = 7;
    constexpr float kDelta = 1.0f / 64.0f; // exact, so that waits end on frame boundaries
    for (int i = 0; i < kRoutines; ++i) {
        // 7 shares no factor with 4, nor 37 with 16, so all four kinds and all sixteen lengths
        // come up. Routine 4, for example, has kind 0 and waits 148 % 16 = 4 frames.
        const int kind = (i * 7) % 4;
        // Waits from 0 to 15 frames, shuffled, several ending together.
        const int frames = (i * 37) % 16;
        handles.push_back(
            host.StartRoutine(WaitThenNote(notes, world.Time(), i, kind, static_cast<double>(frames) * kDelta, flag)));
        // A condition ends when the flag is set and a next-frame wait in frame 1. A timed wait of
        // 0 frames counts as 1, because it cannot end before the next frame.
        expectedFrame.push_back(kind == 2 ? kFlagFrame : kind == 3 ? 1 : std::max(frames, 1));
    }
    // Stops every third routine before the first frame, so the rest must keep their start order
    // around the gaps.
    for (int i = 0; i < kRoutines; i += 3) {
        host.StopRoutine(handles[static_cast<std::size_t>(i)]);
    }
    for (std::int64_t frame = 1; frame <= 16; ++frame) {
        // True during frame 7 alone, so a condition not looked at in that very frame would never
        // be met.
        flag = frame == kFlagFrame;
        Step(kDelta);
    }
    std::vector<std::pair<int, std::int64_t>> expected;
    // Sixteen frames cover the longest wait of 15. Within a frame the routines are listed by
    // number, which is the order they were started in.
    for (std::int64_t frame = 1; frame <= 16; ++frame) {
        for (int i = 0; i < kRoutines; ++i) {
            if (i % 3 != 0 && expectedFrame[static_cast<std::size_t>(i)] == frame) {
                expected.emplace_back(i, frame);
            }
        }
    }
    EXPECT_EQ(notes, expected);
    // Both the stopped and the finished routines must have left the count.
    EXPECT_EQ(world.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StoppingEmptiesTheHandleAndEndsTheRoutine) {
    RoutineHandle handle = host.StartRoutine(CountFrames(steps, 100));
    host.StopRoutine(handle);
    EXPECT_FALSE(handle);
    StepFrames(3);
    EXPECT_EQ(steps, (std::vector<int>{0}));
}

TEST_F(RoutineTest, DeactivationStopsEveryRoutineOfTheObjectAndStartingOnAnInactiveOneDoesNothing) {
    const RoutineHandle first = host.StartRoutine(CountFrames(steps, 100));
    const RoutineHandle second = host.StartRoutine(WaitThenMark(steps, {1.0}));
    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Not even the first step runs, or steps would hold a second 0 at the end.
    EXPECT_FALSE(host.StartRoutine(CountFrames(steps, 100)));
    host.GetGameObject().SetActive(true);
    // Longer than the one-second wait, to show that switching the object on again revives neither
    // routine.
    StepFrames(120);
    EXPECT_EQ(steps, (std::vector<int>{0}));
}

TEST_F(RoutineTest, SwitchingAnObjectOffStopsExactlyItsOwnRoutinesWhateverEndedBefore) {
    Host& other = Make("other").AddComponent<Host>();
    std::vector<int> others;
    std::vector<RoutineHandle> mine;
    std::vector<RoutineHandle> theirs;
    for (int i = 0; i < 4; ++i) {
        // The two hosts start in turn, so their routines lie mixed. mine[1] counts 0 at the start
        // and 1 in the first frame, then ends in the second.
        mine.push_back(host.StartRoutine(CountFrames(steps, i == 1 ? 2 : 100)));
        theirs.push_back(other.StartRoutine(CountFrames(others, 100)));
    }
    host.StopRoutine(mine[2]);
    other.StopRoutine(theirs[0]);
    StepFrames(2); // mine[1] has ended by itself meanwhile
    ASSERT_FALSE(mine[1]);
    ASSERT_TRUE(mine[0] && mine[3]);

    host.GetGameObject().SetActive(false);
    EXPECT_FALSE(mine[0] || mine[3]);
    EXPECT_TRUE(theirs[1] && theirs[2] && theirs[3]);
    // Four of the other host's routines less the one stopped by hand.
    EXPECT_EQ(world.Routines().RunningCount(), 3);
    // A slot freed by the stops and used again belongs to its new owner only.
    const RoutineHandle again = other.StartRoutine(CountFrames(others, 100));
    // Switched on and off once more, the host must not stop a routine that is no longer its own,
    // even if it has taken over a slot the host once used.
    host.GetGameObject().SetActive(true);
    host.GetGameObject().SetActive(false);
    EXPECT_TRUE(again);
    other.GetGameObject().SetActive(false);
    EXPECT_EQ(world.Routines().RunningCount(), 0);
}

/// A routine that switches its own object off in its second step.
class SelfStopper : public Component {
public:
    RoutineHandle handle;
    void Begin() { handle = StartRoutine(Run()); }

private:
    Routine Run() {
        co_await Engine::NextFrame();
        // This ends the routine while it is running. The call still returns here, and the routine
        // goes on to its next wait, from which it must not resume.
        GetGameObject().SetActive(false);
        co_await Engine::NextFrame();
        ADD_FAILURE() << "resumed after its object was switched off";
    }
};

TEST_F(RoutineTest, ARoutineMayStopItselfByDeactivatingItsObject) {
    auto& stopper = Make("stopper").AddComponent<SelfStopper>();
    stopper.Begin();
    StepFrames(3);
    EXPECT_FALSE(stopper.handle);
    EXPECT_EQ(world.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StartingAndEndingRoutinesInSteadyPlayAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give coroutine frames the plain heap";
#endif
    auto cycle = [&] {
        // A hundred routines are alive at once, and three frames end them all, so the second cycle
        // needs no more room than the first.
        for (int i = 0; i < 50; ++i) {
            host.StartRoutine(CountFrames(steps, 2));
            host.StartRoutine(WaitThenMark(steps, {0.01}));
        }
        StepFrames(3);
        // clear() keeps the vector's capacity, so the numbers noted in the counted cycle cause no
        // allocation.
        steps.clear();
    };
    cycle(); // warm-up: the frame pool and the slot table grow once
    const Testing::AllocationCounter counter;
    cycle();
    EXPECT_EQ(counter.Count(), 0u);
}

// A play whose routines alive at once creep up to a new most, one at a
// time (more catchables leaving the field together than ever before), must
// not reach the heap at each.
TEST_F(RoutineTest, RoutinesAliveRisingOneAtATimeTouchTheHeapOnlyNowAndThen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give coroutine frames the plain heap";
#endif
    constexpr int kAlive = 1000;
    const Testing::AllocationCounter counter;
    for (int i = 0; i < kAlive; ++i) {
        // A wait far longer than the test, so none ends and the number alive rises by one each
        // time.
        host.StartRoutine(WaitThenMark(steps, {1000.0}));
        Step();
    }
    EXPECT_EQ(world.Routines().RunningCount(), kAlive);
    // One allocation for each routine would make 1000. Storage that doubles reaches 1000 in about
    // ten steps, well below the limit of 100.
    EXPECT_LT(counter.Count(), static_cast<std::size_t>(kAlive / 10))
        << "the frames and the tables grow in steps that double";
}

} // namespace
