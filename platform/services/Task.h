#pragma once

#include "platform/engine/Routine.h"

#include <cassert>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

/// Where an asynchronous operation of a hosted service stands. It leaves
/// Running once, for one of the three ends, and never changes again.
enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

/// The status's name, for the log ("Faulted", "Canceled", ...).
const char* ToString(TaskStatus status);

/// A fault that carries no error of the service's own.
struct NoServiceError {};

/// Why an operation faulted.
template <class ServiceError>
struct TaskFault {
    /// The service's own error (an authentication error code, a Google
    /// Sign-In status, ...), when the service reported one; empty when the
    /// operation failed before or outside the service (no network, a
    /// refused path, a malformed answer).
    std::optional<ServiceError> inner;
    /// What went wrong, in words fit for the log. Never holds a credential,
    /// a token, a nonce or a request or answer body.
    std::string text;
};

template <class T, class ServiceError>
class TaskCompletionSource;

/// The outcome of an asynchronous operation of a hosted service: running,
/// then once and for good succeeded with a result, faulted or canceled.
///
/// Threads: a backend completes its tasks on any thread it likes (its
/// worker thread, or inside the call that started the operation). Every
/// member may be used on any thread; a result or fault read after the task
/// completed is immutable, so the reference stays good while the task is
/// held. A task is a handle: copies share the one outcome.
///
/// The game reaches a task's outcome in one of two ways:
/// - a routine waits for it, `co_await task` (checked once per frame, from
///   the next frame on; the routine resumes on the main thread);
/// - a continuation, `task.ContinueWith(...)`, which runs on the thread that
///   completed the task. Game code hands it a callback made by
///   Engine::OnMainThread, so that its effects happen on the main thread.
template <class T, class ServiceError = NoServiceError>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;
    using Fault = TaskFault<ServiceError>;

    TaskStatus Status() const {
        const std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    /// Only once succeeded.
    const T& Result() const {
        assert(IsSucceeded());
        return *state_->result;
    }
    /// Only once faulted.
    const Fault& GetFault() const {
        assert(IsFaulted());
        return *state_->fault;
    }

    /// Calls `continuation` once, with this task, when the task completes:
    /// on the thread that completes it, after the outcome is in place and
    /// outside every lock. On a task that is already complete it runs at
    /// once, on the calling thread, inside this call. Continuations run in
    /// the order they were attached.
    void ContinueWith(Continuation continuation) const {
        {
            const std::lock_guard lock(state_->mutex);
            if (state_->status == TaskStatus::Running) {
                state_->continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*this);
    }

    /// `co_await task` in a routine: continues at once when complete,
    /// otherwise checks once per frame from the next frame on. Gives the task.
    auto operator co_await() const {
        struct Awaiter {
            const Task& task;
            bool await_ready() const { return task.IsCompleted(); }
            void await_suspend(Engine::Routine::Handle routine) const {
                Engine::RoutineWaits::BeginCondition(routine.promise(), &task, [](const void* self) {
                    return static_cast<const Task*>(self)->IsCompleted();
                });
            }
            const Task& await_resume() const noexcept { return task; }
        };
        return Awaiter{*this};
    }

    /// Tasks that are complete from the start (a refused request, a stand-in).
    static Task FromResult(T result);
    static Task FromFault(Fault fault);
    static Task FromCanceled();

private:
    friend class TaskCompletionSource<T, ServiceError>;

    struct State {
        mutable std::mutex mutex;
        TaskStatus status = TaskStatus::Running;
        std::optional<T> result;
        std::optional<Fault> fault;
        std::vector<Continuation> continuations;
    };

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// The producing side of a Task: a backend keeps it and completes it once,
/// on any thread. Only the first completion counts; later ones return false
/// and change nothing. Copies complete the same task.
template <class T, class ServiceError = NoServiceError>
class TaskCompletionSource {
public:
    using TaskType = Task<T, ServiceError>;

    TaskCompletionSource() : state_(std::make_shared<typename TaskType::State>()) {}

    TaskType GetTask() const { return TaskType(state_); }

    bool SetResult(T result) {
        return Complete([&](auto& state) {
            state.result = std::move(result);
            state.status = TaskStatus::Succeeded;
        });
    }
    bool SetFault(typename TaskType::Fault fault) {
        return Complete([&](auto& state) {
            state.fault = std::move(fault);
            state.status = TaskStatus::Faulted;
        });
    }
    bool SetCanceled() {
        return Complete([](auto& state) { state.status = TaskStatus::Canceled; });
    }

private:
    template <class Fill>
    bool Complete(Fill&& fill) {
        std::vector<typename TaskType::Continuation> continuations;
        {
            const std::lock_guard lock(state_->mutex);
            if (state_->status != TaskStatus::Running) {
                return false;
            }
            fill(*state_);
            continuations.swap(state_->continuations);
        }
        const TaskType task(state_);
        for (auto& continuation : continuations) {
            continuation(task);
        }
        return true;
    }

    std::shared_ptr<typename TaskType::State> state_;
};

template <class T, class ServiceError>
Task<T, ServiceError> Task<T, ServiceError>::FromResult(T result) {
    TaskCompletionSource<T, ServiceError> source;
    source.SetResult(std::move(result));
    return source.GetTask();
}

template <class T, class ServiceError>
Task<T, ServiceError> Task<T, ServiceError>::FromFault(Fault fault) {
    TaskCompletionSource<T, ServiceError> source;
    source.SetFault(std::move(fault));
    return source.GetTask();
}

template <class T, class ServiceError>
Task<T, ServiceError> Task<T, ServiceError>::FromCanceled() {
    TaskCompletionSource<T, ServiceError> source;
    source.SetCanceled();
    return source.GetTask();
}

} // namespace Services
