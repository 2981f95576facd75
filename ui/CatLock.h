#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::UI {

/// The owner's cat lock, on unless the owner switches it off (the level
/// settings pop-up): while it is on, every button of the screens a cat
/// sees during and after a play (the gameplay screen, the pause pop-up, the
/// finish screen) acts only after a hold, and during a play keys do nothing
/// but Ctrl+Q and closing the window asks first. Kept in the preferences as
/// the JSON text "true" or "false" under CAT_LOCK_STATE_KEY.
class CatLock {
public:
    CatLock() = delete;

    static constexpr const char* CAT_LOCK_STATE_KEY = "catLockState";

    /// Raised with the stored setting after every save.
    static inline Engine::Event<bool> OnUpdateCatLockState;

    static bool IsOn();
    static void Save(bool on);
};

/// Every hold (Engine::UI::HoldToActivate) below its object is required
/// exactly while the cat lock is on: from every enabling, and at every
/// change of the setting.
class CatLockedControls final : public Engine::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Apply(bool locked);
};

} // namespace Game::UI
