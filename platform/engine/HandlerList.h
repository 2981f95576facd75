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
/// Handlers on engine objects that have been destroyed are skipped.
template <class... Args>
class HandlerList {
public:
    template <auto Method, class Target>
    void AddMethod(Target* target) {
        handlers_.push_back(MethodHandler<Method>(target));
    }

    HandlerToken AddFunction(std::function<void(Args...)> function) {
        Handler handler;
        handler.function = std::make_shared<std::function<void(Args...)>>(std::move(function));
        handler.token = ++lastToken_;
        handlers_.push_back(std::move(handler));
        return HandlerToken(handler.token);
    }

    /// Removes the most recently added matching binding; false when none matched.
    template <auto Method, class Target>
    bool RemoveLastMethod(Target* target) {
        const Handler probe = MethodHandler<Method>(target);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->SameBindingAs(probe)) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <auto Method, class Target>
    void RemoveAllMethod(Target* target) {
        const Handler probe = MethodHandler<Method>(target);
        std::erase_if(handlers_, [&](const Handler& handler) { return handler.SameBindingAs(probe); });
    }

    void RemoveFunction(HandlerToken token) {
        std::erase_if(handlers_, [&](const Handler& handler) { return handler.token == token.id_; });
    }

    template <auto Method, class Target>
    bool ContainsMethod(Target* target) const {
        const Handler probe = MethodHandler<Method>(target);
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Handler& handler) { return handler.SameBindingAs(probe); });
    }

    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    int Count() const { return static_cast<int>(handlers_.size()); }

    /// Calls the handlers present when the call began, in the order they
    /// were added; handlers added or removed meanwhile take effect next time.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            handler.Call(args...);
        }
    }

private:
    struct Handler {
        void* target = nullptr;
        void (*thunk)(void*, Args...) = nullptr;
        std::shared_ptr<const bool> targetAlive; // set when the target is an engine object
        std::shared_ptr<std::function<void(Args...)>> function;
        std::uint64_t token = 0;

        bool SameBindingAs(const Handler& other) const {
            return thunk && thunk == other.thunk && target == other.target;
        }

        template <class... CallArgs>
        void Call(CallArgs&... args) const {
            if (targetAlive && !*targetAlive) {
                return;
            }
            if (thunk) {
                thunk(target, args...);
            } else if (function) {
                (*function)(args...);
            }
        }
    };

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

    std::vector<Handler> handlers_;
    std::uint64_t lastToken_ = 0;
};

} // namespace Engine
