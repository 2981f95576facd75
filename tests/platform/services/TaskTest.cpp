/*
 * Checks a task that is completed through its source, first with plain callbacks and then with a
 * routine that awaits it. Callbacks registered early run on the thread that completes the task,
 * while a waiting routine resumes in a frame of the world, which is how a worker's result gets
 * back to game code.
 */
#include "platform/services/Task.h"

#include "platform/engine/Component.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <thread>
#include <vector>

namespace {

using Services::TaskCompletionSource;
using Services::TaskStatus;
using IntTask = Services::Task<int, std::string>;

TEST(TaskTest, OnlyTheFirstCompletionCounts) {
    TaskCompletionSource<int, std::string> source;
    const IntTask task = source.GetTask();
    EXPECT_EQ(task.Status(), TaskStatus::Running);

    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetFault({std::string("late"), "late"}));
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 3);
}

TEST(TaskTest, ContinuationsRunOnceInOrderOnTheCompletingThreadOrAtOnceWhenComplete) {
    TaskCompletionSource<int, std::string> source;
    const IntTask task = source.GetTask();
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    const auto record = [&](const char* name) {
        // The name is copied because it is a parameter of the outer lambda and gone by the time
        // the callback runs. The two vectors outlive the callbacks and are held by reference.
        return [&, name](const IntTask& completed) {
            calls.push_back(std::string(name) + " " + Services::ToString(completed.Status()));
            threads.push_back(std::this_thread::get_id());
        };
    };
    task.ContinueWith(record("first"));
    task.ContinueWith(record("second"));

    std::thread::id worker;
    std::thread completing([&] {
        worker = std::this_thread::get_id();
        source.SetFault({std::string("refused"), "refused"});
        source.SetCanceled();
    });
    // Joined before calls, threads and worker are read, so they need no lock.
    completing.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"first Faulted", "second Faulted"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{worker, worker}));

    task.ContinueWith(record("late"));
    // The callback has already run when ContinueWith returns, here on the test's own thread.
    EXPECT_EQ(calls.back(), "late Faulted");
    EXPECT_EQ(threads.back(), std::this_thread::get_id());
    EXPECT_EQ(task.GetFault().inner, "refused");
}

class Waiter final : public Engine::Component {
public:
    Engine::Routine Wait(IntTask task) {
        const IntTask& done = co_await task;
        // -1 marks a task that ended without a result; 0 means that the routine has not got this
        // far.
        seen = done.IsSucceeded() ? done.Result() : -1;
        frame = GetWorld().Time().FrameCount();
    }

    int seen = 0;
    std::int64_t frame = -1;
};

class TaskRoutineTest : public Testing::WorldFixture {};

TEST_F(TaskRoutineTest, ARoutineAwaitingATaskCompletedOnAnotherThreadResumesInTheNextFrame) {
    auto& waiter = Make("waiter").AddComponent<Waiter>();
    TaskCompletionSource<int, std::string> source;
    waiter.StartRoutine(waiter.Wait(source.GetTask()));
    Step();
    EXPECT_EQ(waiter.seen, 0);

    // The join makes sure the task is complete before the next step. Completed in frame n, it is
    // seen by the routine in frame n + 1.
    std::thread([&] { source.SetResult(42); }).join();
    const auto completedIn = world.Time().FrameCount();
    Step();
    EXPECT_EQ(waiter.seen, 42);
    EXPECT_EQ(waiter.frame, completedIn + 1);
}

TEST_F(TaskRoutineTest, AnAlreadyCompleteTaskDoesNotSuspendTheRoutine) {
    auto& waiter = Make("waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait(IntTask::FromResult(5)));
    // No step has run: StartRoutine alone carries the routine past the await to its end.
    EXPECT_EQ(waiter.seen, 5);
}

} // namespace
