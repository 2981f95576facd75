#pragma once

#include "platform/engine/HandlerList.h"

namespace Engine {

/// An ordered list of handlers, raised synchronously.
///
///     OnCatched.Subscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
///     OnCatched.Unsubscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
///     HandlerToken token = OnCatched.Subscribe([](CatchableObject&, CatchableObject&) { ... });
///
/// Unsubscribing a method binding removes one matching handler (the last
/// added). Raising calls the handlers present when the raise began. A
/// handler whose engine object is destroyed is never called and leaves the
/// list at the next raise (HandlerCount shows it gone).
template <class... Args>
class Event {
public:
    template <auto Method, class Target>
    void Subscribe(Target* target) {
        handlers_.template AddMethod<Method>(target);
    }
    template <auto Method, class Target>
    void Unsubscribe(Target* target) {
        handlers_.template RemoveLastMethod<Method>(target);
    }
    /// Subscribes the binding once, as the last handler, taking off any
    /// earlier subscription of it: for a screen that subscribes each time it
    /// is shown, where a second show without a close must not make one raise
    /// call it twice.
    template <auto Method, class Target>
    void SubscribeOnce(Target* target) {
        handlers_.template RemoveAllMethod<Method>(target);
        handlers_.template AddMethod<Method>(target);
    }
    template <auto Method, class Target>
    bool IsSubscribed(Target* target) const {
        return handlers_.template ContainsMethod<Method>(target);
    }

    HandlerToken Subscribe(std::function<void(Args...)> handler) { return handlers_.AddFunction(std::move(handler)); }
    void Unsubscribe(HandlerToken token) { handlers_.RemoveFunction(token); }

    /// Does nothing when no handler is subscribed.
    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        handlers_.Invoke(std::forward<CallArgs>(args)...);
    }

    bool HasHandlers() const { return !handlers_.Empty(); }
    int HandlerCount() const { return handlers_.Count(); }

private:
    HandlerList<Args...> handlers_;
};

/// The event of a UI control (a button's click, a slider's change). It keeps
/// two lists: handlers wired when the scene is put together ("authored"),
/// which stay for good, and handlers attached by code, which Detach and
/// Clear take off. Authored handlers run first.
template <class... Args>
class UiEvent {
public:
    template <auto Method, class Target>
    void AttachAuthored(Target* target) {
        authored_.template AddMethod<Method>(target);
    }
    HandlerToken AttachAuthored(std::function<void(Args...)> handler) {
        return authored_.AddFunction(std::move(handler));
    }

    template <auto Method, class Target>
    void Attach(Target* target) {
        attached_.template AddMethod<Method>(target);
    }
    HandlerToken Attach(std::function<void(Args...)> handler) { return attached_.AddFunction(std::move(handler)); }
    /// Attaches the binding once, as the last attached handler, taking off
    /// any earlier attachment of it: a control wired each time its screen
    /// shows then still acts once per tap.
    template <auto Method, class Target>
    void AttachOnce(Target* target) {
        Detach<Method>(target);
        Attach<Method>(target);
    }

    /// Takes every attachment of this binding off.
    template <auto Method, class Target>
    void Detach(Target* target) {
        attached_.template RemoveAllMethod<Method>(target);
    }
    void Detach(HandlerToken token) { attached_.RemoveFunction(token); }

    /// Takes off every handler attached by code; authored ones stay.
    void Clear() { attached_.Clear(); }

    /// Calls the handlers of both lists as they were when the call began.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        typename HandlerList<Args...>::Raise authored(authored_);
        typename HandlerList<Args...>::Raise attached(attached_);
        authored.Call(args...);
        attached.Call(args...);
    }

    int AttachedCount() const { return attached_.Count(); }
    int AuthoredCount() const { return authored_.Count(); }

private:
    HandlerList<Args...> authored_;
    HandlerList<Args...> attached_;
};

} // namespace Engine
