#pragma once

#include "platform/engine/Object.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Names a lambda handler so that it can be taken off again.
class HandlerToken {
public:
    HandlerToken() = default;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const HandlerToken&) const = default;

private:
    template <class...>
    friend class HandlerList;
    explicit HandlerToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

/// The ordered handlers behind Event and UiEvent.
///
/// A handler bound to a member function (target object + method) compares
/// equal to the same binding made again, so it can be removed by naming it.
/// A handler on an engine object that has been destroyed is never called and
/// leaves the list at the next raise, or when the list next needs room: a
/// forgotten unsubscribe cannot make a long-lived event grow, and Count shows
/// what is still listed.
///
/// A raise walks the list in place, copying nothing: handlers added during
/// a raise sit beyond the end it started with, and one removed during a
/// raise stays in place, marked with the raises it is still due in, until
/// the last raise in progress ends. The list may even be destroyed by one
/// of its handlers: the raises in progress then keep its handlers and go on.
template <class... Args>
class HandlerList {
    struct Handler;

public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() {
        if (!innermostRaise_) {
            return;
        }
        const auto kept = std::make_shared<const std::vector<Handler>>(std::move(handlers_));
        for (Raise* raise = innermostRaise_; raise; raise = raise->outer) {
            raise->orphaned_ = kept;
        }
    }

    template <auto Method, class Target>
    void AddMethod(Target* target) {
        MakeRoom();
        handlers_.push_back(MethodHandler<Method>(target));
    }

    HandlerToken AddFunction(std::function<void(Args...)> function) {
        Handler handler;
        handler.function = std::make_shared<std::function<void(Args...)>>(std::move(function));
        handler.token = ++lastToken_;
        MakeRoom();
        handlers_.push_back(std::move(handler));
        return HandlerToken(handler.token);
    }

    /// Removes the most recently added matching binding; false when none matched.
    template <auto Method, class Target>
    bool RemoveLastMethod(Target* target) {
        const Handler probe = MethodHandler<Method>(target);
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i].IsListed() && handlers_[i].SameBindingAs(probe)) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    template <auto Method, class Target>
    void RemoveAllMethod(Target* target) {
        const Handler probe = MethodHandler<Method>(target);
        RemoveWhere([&](const Handler& handler) { return handler.SameBindingAs(probe); });
    }

    void RemoveFunction(HandlerToken token) {
        RemoveWhere([&](const Handler& handler) { return handler.token == token.id_; });
    }

    template <auto Method, class Target>
    bool ContainsMethod(Target* target) const {
        const Handler probe = MethodHandler<Method>(target);
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Handler& handler) { return handler.IsListed() && handler.SameBindingAs(probe); });
    }

    void Clear() {
        RemoveWhere([](const Handler&) { return true; });
    }
    bool Empty() const { return Count() == 0; }
    int Count() const {
        return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                              [](const Handler& handler) { return handler.IsListed(); }));
    }

    /// Calls the handlers present when the call began, in the order they
    /// were added; handlers added or removed meanwhile take effect next time.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (handlers_.empty()) {
            return;
        }
        Raise raise(*this);
        raise.Call(args...);
    }

    /// A raise begun now and run later, so that two lists can be raised as
    /// they both were at one moment (UiEvent).
    class Raise {
    public:
// g++ 12 cannot see that the destructor takes the raise off the list again.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit Raise(const HandlerList& list)
            : list_(&list), end_(list.handlers_.size()), number_(++list.raisesBegun_), outer(list.innermostRaise_) {
            list.innermostRaise_ = this;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        Raise(const Raise&) = delete;
        Raise& operator=(const Raise&) = delete;
        ~Raise() {
            if (!orphaned_) {
                list_->EndRaise(*this);
            }
        }

        template <class... CallArgs>
        void Call(CallArgs&... args) {
            // By index, and each handler read afresh: handlers added by a
            // call may move the others.
            for (std::size_t i = 0; i < end_; ++i) {
                const Handler& handler = (orphaned_ ? *orphaned_ : list_->handlers_)[i];
                if (!handler.IsDueIn(number_)) {
                    continue;
                }
                if (handler.TargetDestroyed()) {
                    if (!orphaned_ && handler.IsListed()) {
                        list_->RemoveAt(i);
                    }
                    continue;
                }
                handler.Call(args...);
            }
        }

    private:
        friend class HandlerList;
        const HandlerList* list_;
        std::size_t end_;
        std::uint64_t number_;
        Raise* outer;
        // The handlers of a list destroyed during this raise.
        std::shared_ptr<const std::vector<Handler>> orphaned_;
    };

private:
    struct Handler {
        void* target = nullptr;
        void (*thunk)(void*, Args...) = nullptr;
        std::shared_ptr<const bool> targetAlive; // set when the target is an engine object
        std::shared_ptr<std::function<void(Args...)>> function;
        std::uint64_t token = 0;
        // 0 while listed; once removed during a raise, the number of the
        // last raise begun by then: raises up to it still call it.
        std::uint64_t removedAfterRaise = 0;

        bool IsListed() const { return removedAfterRaise == 0; }
        bool IsDueIn(std::uint64_t raise) const { return IsListed() || raise <= removedAfterRaise; }
        bool TargetDestroyed() const { return targetAlive && !*targetAlive; }

        bool SameBindingAs(const Handler& other) const {
            return thunk && thunk == other.thunk && target == other.target;
        }

        // The handler may move while it runs (a handler added meanwhile can
        // grow the list): what it needs is read before the call, and stays
        // alive, as nothing is erased while a raise is in progress.
        template <class... CallArgs>
        void Call(CallArgs&... args) const {
            if (thunk) {
                const auto call = thunk;
                call(target, args...);
            } else if (function) {
                std::function<void(Args...)>& call = *function;
                call(args...);
            }
        }
    };

    // Room for two from the first: a handler taken off and one put on during
    // a raise (a pooled object handed out again at once) both need a place
    // until the raise ends, and should not grow the list the first time.
    // Handlers of destroyed targets go first: the list grows only when none
    // of its handlers belongs to a destroyed object.
    void MakeRoom() {
        if (handlers_.size() < handlers_.capacity()) {
            return;
        }
        RemoveWhere([](const Handler& handler) { return handler.TargetDestroyed(); });
        if (handlers_.size() == handlers_.capacity()) {
            handlers_.reserve(std::max<std::size_t>(2, 2 * handlers_.size()));
        }
    }

    // Const: a raise takes the handlers of destroyed targets off as it meets them.
    void RemoveAt(std::size_t i) const {
        if (innermostRaise_) {
            handlers_[i].removedAfterRaise = raisesBegun_;
            hasRemovedDuringRaise_ = true;
        } else {
            handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    template <class Matches>
    void RemoveWhere(Matches&& matches) {
        for (std::size_t i = handlers_.size(); i-- > 0;) {
            if (handlers_[i].IsListed() && matches(handlers_[i])) {
                RemoveAt(i);
            }
        }
    }

    void EndRaise(const Raise& raise) const {
        innermostRaise_ = raise.outer;
        if (!innermostRaise_ && hasRemovedDuringRaise_) {
            hasRemovedDuringRaise_ = false;
            std::erase_if(handlers_, [](const Handler& handler) { return !handler.IsListed(); });
        }
    }

    template <auto Method, class Target>
    static void Thunk(void* target, Args... args) {
        std::invoke(Method, static_cast<Target*>(target), std::forward<Args>(args)...);
    }

    template <auto Method, class Target>
    static Handler MethodHandler(Target* target) {
        Handler handler;
        handler.target = const_cast<void*>(static_cast<const void*>(target));
        handler.thunk = &Thunk<Method, Target>;
        if constexpr (std::is_base_of_v<Object, Target>) {
            handler.targetAlive = target->AliveFlag();
        }
        return handler;
    }

    // Mutable: a raise (const, as raising changes no handler) tidies up
    // after itself.
    mutable std::vector<Handler> handlers_;
    std::uint64_t lastToken_ = 0;
    mutable std::uint64_t raisesBegun_ = 0;
    mutable Raise* innermostRaise_ = nullptr;
    mutable bool hasRemovedDuringRaise_ = false;
};

} // namespace Engine
