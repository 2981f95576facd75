#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Engine {

/// Mix-in for a component of which only one may live: `T::Instance()` is
/// the published one. A destroyed instance counts as absent.
///
///     class CurrencyManager : public Component, public SingleInstance<CurrencyManager> { ... };
///     void CurrencyManager::OnCreated() { if (!PublishInstance(*this, Lifetime::KeptAcrossLoads)) return; ... }
template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    enum class Lifetime { Scene, KeptAcrossLoads };

    /// Publishes `self` unless a live instance exists already; a duplicate
    /// destroys its own scene object and gets false.
    static bool PublishInstance(T& self, Lifetime lifetime) {
        if (T* existing = instance_.Get(); existing && existing != &self) {
            self.GetWorld().Destroy(self.GetGameObject());
            return false;
        }
        instance_ = Ref<T>(&self);
        if (lifetime == Lifetime::KeptAcrossLoads) {
            self.GetWorld().KeepAcrossLoads(self.GetGameObject());
        }
        return true;
    }

private:
    static inline Ref<T> instance_;
};

} // namespace Engine
