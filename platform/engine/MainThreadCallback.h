#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/World.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace Engine {

namespace Detail {

template <class Method>
struct MainThreadBinding;

template <class Receiver, class... Args>
struct MainThreadBinding<void (Receiver::*)(Args...)> {
    template <auto Method>
    static std::function<void(Args...)> Bind(Receiver& receiver) {
        MainThreadQueue* queue = &receiver.GetWorld().MainThread();
        std::shared_ptr<const bool> alive = receiver.AliveFlag();
        Receiver* target = &receiver;
        return [queue, alive = std::move(alive), target](Args... args) {
            // Off the main thread: only copy the arguments and post them.
            queue->Post([alive, target, arguments = std::tuple<std::decay_t<Args>...>(args...)] {
                // On the main thread, at the start of a frame.
                if (*alive) {
                    std::apply([target](const auto&... values) { (target->*Method)(values...); }, arguments);
                }
            });
        };
    }
};

} // namespace Detail

/// The one way game code hands a callback to an SDK or a hosted service,
/// whose completions and listener calls arrive on whatever thread they like.
///
///     client.LoadRewardedAd(id, {}, OnMainThread<&AdMobRewardedAd::RewardedAd_OnLoaded>(*this));
///     task.ContinueWith(OnMainThread<&AuthManager::CloudSignIn_Finished>(*this));
///
/// Calling the returned callback, on any thread, touches nothing of the
/// receiver: it copies the arguments and posts them to the World's
/// main-thread queue. At the start of the next frame, on the main thread,
/// `Method` runs with them if the receiver still lives; the call is dropped
/// if it was destroyed meanwhile. So every callback reaches the game on the
/// main thread, in the order it was made, never inside the call that asked
/// for it, and never on a destroyed component.
///
/// The World must outlive the SDK's use of the callback (both live for the
/// whole run of the game).
template <auto Method, class Receiver>
auto OnMainThread(Receiver& receiver) {
    static_assert(std::is_base_of_v<Component, Receiver>, "callbacks are delivered to components");
    return Detail::MainThreadBinding<decltype(Method)>::template Bind<Method>(receiver);
}

} // namespace Engine
