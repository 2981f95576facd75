#pragma once

#include "tests/support/MainThreadPump.h"

#include <gtest/gtest.h>

namespace Testing {

/// Pumps the main thread until `task` completes; fails the test when it
/// does not (within the pump's generous minute).
template <class TaskType>
const TaskType& Await(Engine::MainThreadQueue& queue, const TaskType& task) {
    EXPECT_TRUE(PumpUntil(queue, [&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
}

/// The fault's inner error code, or -1 when the task did not fault with one.
template <class TaskType>
int InnerCode(const TaskType& task) {
    return task.IsFaulted() && task.GetFault().inner ? static_cast<int>(task.GetFault().inner->code) : -1;
}

} // namespace Testing
