#pragma once

#include "economy/StoredSetting.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

namespace Game::UI::PopUps {

/// A switch of the level settings pop-up for one of the owner's settings,
/// kept in the preferences: it shows the stored setting whenever it is
/// shown, and stores every flip at once.
class SettingSwitch final : public Engine::Component {
public:
    enum class Setting { Buzz, CatLock };

    // Authored.
    Setting setting = Setting::Buzz;
    Engine::Ref<Engine::UI::Toggle> toggle;

    /// Where `which` is kept, and the event its changes raise.
    static const Mechanics::StoredSetting<bool>& Record(Setting which);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Toggle_OnValueChanged(bool on);
};

} // namespace Game::UI::PopUps
