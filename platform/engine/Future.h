#pragma once

#include "platform/engine/Routine.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// The result of an operation with no value.
struct Nothing {};

/// The outcome of an operation that finishes later: a value or an error.
/// Completed on the main thread (services post their completions there),
/// so it needs no locking. A routine waits for one with `co_await future`.
template <class T = Nothing>
class Future {
public:
    bool IsReady() const { return state_ && state_->ready; }
    bool IsFaulted() const { return IsReady() && state_->error.has_value(); }
    bool IsSucceeded() const { return IsReady() && !state_->error.has_value(); }
    const std::string& Error() const {
        assert(IsFaulted());
        return *state_->error;
    }
    const T& Value() const {
        assert(IsSucceeded());
        return *state_->value;
    }

    /// Continues at once when already finished; otherwise checks once per
    /// frame, from the next frame on.
    auto operator co_await() const {
        struct Awaiter {
            const Future& future;
            bool await_ready() const noexcept { return future.IsReady(); }
            void await_suspend(Routine::Handle routine) const {
                RoutineWaits::BeginCondition(routine.promise(), &future, [](const void* self) {
                    return static_cast<const Future*>(self)->IsReady();
                });
            }
            const Future& await_resume() const noexcept { return future; }
        };
        return Awaiter{*this};
    }

private:
    template <class>
    friend class Promise;
    struct State {
        bool ready = false;
        std::optional<T> value;
        std::optional<std::string> error;
    };
    explicit Future(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;

public:
    Future() = default;
};

/// The producing side of a Future. Only the first outcome counts.
template <class T = Nothing>
class Promise {
public:
    Promise() : state_(std::make_shared<typename Future<T>::State>()) {}

    Future<T> GetFuture() const { return Future<T>(state_); }

    void SetValue(T value = T{}) {
        if (!state_->ready) {
            state_->value = std::move(value);
            state_->ready = true;
        }
    }
    void SetError(std::string error) {
        if (!state_->ready) {
            state_->error = std::move(error);
            state_->ready = true;
        }
    }

    /// A future that is already finished.
    static Future<T> Resolved(T value = T{}) {
        Promise promise;
        promise.SetValue(std::move(value));
        return promise.GetFuture();
    }

private:
    std::shared_ptr<typename Future<T>::State> state_;
};

} // namespace Engine
