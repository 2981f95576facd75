#pragma once

#include "economy/StoredSetting.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::UI {

/// The owner's cat lock, on unless the owner switches it off (the level
/// settings pop-up): while it is on, every button of the screens a cat
/// sees during and after a play (the gameplay screen, the pause pop-up, the
/// finish screen) acts only after a hold, a way out of the play only after
/// the owner's answer too; keys do nothing there but Ctrl+Q, closing the
/// window during a play asks first, and a pause no owner ends goes on by
/// itself after PauseSeconds. Kept in the preferences as the JSON text
/// "true" or "false" under CAT_LOCK_STATE_KEY, the pause's seconds as an
/// integer under PAUSE_SECONDS_KEY.
class CatLock {
public:
    CatLock() = delete;

    static constexpr const char* CAT_LOCK_STATE_KEY = "catLockState";
    static constexpr const char* PAUSE_SECONDS_KEY = "catLockPauseSeconds";
    static constexpr int kDefaultPauseSeconds = 15;
    /// The longest pause the setting keeps: the play must come back.
    static constexpr int kLongestPauseSeconds = 600;

    /// Raised with the stored setting after every save.
    static inline Engine::Event<bool> OnUpdateCatLockState;
    static constexpr Mechanics::StoredSetting<bool> kSetting{CAT_LOCK_STATE_KEY, true, &OnUpdateCatLockState};

    static bool IsOn();
    static void Save(bool on);

    /// Seconds a pause lasts under the lock before the play goes on by
    /// itself: the stored setting, or the default for one absent or beyond
    /// 1 to kLongestPauseSeconds.
    static int PauseSeconds();
    static void SavePauseSeconds(int seconds);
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
